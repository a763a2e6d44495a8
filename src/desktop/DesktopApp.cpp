#include "desktop/DesktopApp.h"

#include "engine/app/Director.h"
#include "engine/scene/Sprite.h"
#include "shell/Screen.h"

namespace vellory {

bool DesktopApp::onLaunched()
{
    if (!AppDelegate::onLaunched())
        return false;

    // A frame of no time puts the splash scene on stage; the picture then leaves with it.
    Director& director = Director::getInstance();
    director.update(0);
    if (Sprite* picture = Sprite::create("startPicture.png")) {
        picture->setPosition(kDesignSize.center());
        picture->setScale(TO_SCALE_WIDTH);
        director.getRunningScene()->addChild(picture);
    }
    return true;
}

} // namespace vellory
