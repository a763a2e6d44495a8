/*
 * Feeds raw bytes to the game's readers of saved files, documents and host answers, then uses what
 * they accept as the game would. A run puts up an empty scene, calls one reader and drops the
 * driver's events. Bad input may be refused, but a crash or an abort marks a failure. All runs in
 * a process share one bench and the game's singletons, so a reader has to put back settings that
 * would disturb the next input.
 */
#include "fuzz/FuzzTargets.h"

#include "content/profile/UserInfo.h"
#include "content/tables/Clothes.h"
#include "drive/Driver.h"
#include "engine/app/Director.h"
#include "engine/core/Numbers.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Settings.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/utils/RQUtils.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/GameAlbum.h"
#include "shop/model/Model.h"
#include "support/ResourcePack.h"
#include "support/TempFolder.h"

namespace vellory {

namespace {

// The order matters: the driver is built from the folder's path, and it is destroyed before the
// folder is.
struct Bench {
    TempFolder folder;
    Driver driver{{.dataFolder = folder.path(), .size = {192, 341}, .resourceFolder = resourcePackFolder()}};
};

Bench& bench()
{
    static Bench instance;
    return instance;
}

// Takes the text up to the next zero byte off the front.
std::string_view nextPiece(std::string_view& bytes)
{
    // Without a zero byte, find gives npos and the piece is all that is left.
    const std::string_view piece = bytes.substr(0, bytes.find('\0'));
    // The extra 1 skips the zero byte. When there is none, as in "ab", 3 is cut to 2, because
    // removing more than the view holds is undefined.
    bytes.remove_prefix(std::min(piece.size() + 1, bytes.size()));
    return piece;
}

// Needs a running scene, which FuzzTarget::run provides. The frames and the drawing reach code
// that merely creating the node does not.
void perform(Node* node)
{
    Director& director = Director::getInstance();
    director.getRunningScene()->addChild(node);
    for (int frame = 0; frame < 3; ++frame)
        director.update(0.1f);
    director.draw();
}

void readProfile(std::string_view bytes)
{
    // The profile is a singleton that outlives the input, so the file is written first and then
    // loaded into it explicitly.
    bench().folder.write("master_data.plist", bytes);
    UserInfo& profile = *UserInfo::getInstance();
    profile.loadData();
    profile.addStars(5);
    profile.receiveGift();
    for (const GameNumber game : kCourseGames) {
        profile.addMiniGameScore(game, 30);
        profile.getSkillEffect(game);
    }
    for (int number = 1; number <= Achievement::kCount; ++number)
        profile.achievementPlus1(number, true);
    for (const _ClientInfo& guest : profile.clients)
        if (!Model::createGuest(nullptr, guest))
            std::abort(); // a guest who was let in must be one that the pack has
    profile.regenerateClients();
}

void readSettings(std::string_view bytes)
{
    // The store is read afresh when the writable folder changes.
    bench().folder.write("other/settings.plist", bytes);
    FileUtils::setWritablePath(bench().folder.path() + "other");
    Settings::getInstance().save("written", true);
    ConfigLanguageSetting::instance()->queryUsedLanguage();
    GameAlbum::hasUnseenPhoto();
    CommonWithNewFunction::isRate5();
    // Going back to the first folder, and asking for the store at once, keeps these settings away
    // from the next input.
    FileUtils::setWritablePath(bench().folder.path());
    Settings::getInstance();
}

void readDress(std::string_view bytes)
{
    // These stand in when the file cannot be read, and they pass through the same wardrobe check.
    // The skin is left out of it.
    const DressState defaults{{"hair", 1}, {"shoe", 0}};
    for (const auto& [category, item] :
         dress::read(bench().folder.write("dress.plist", bytes), defaults).value_or(defaults))
        if (category != dress::kSkin && !Clothes::find(category, item))
            std::abort(); // an item that was let in must be one that the wardrobe has
}

void readDocument(std::string_view bytes)
{
    // Null is a proper answer to bad bytes. A document that does get made must also survive being
    // played and drawn.
    if (RQLayerJson* document = RQLayerJson::create(bench().folder.write("document.json", bytes))) {
        document->playAllAnimation(true, true);
        perform(document);
    }
}

// An atlas, a zero byte, and the skeleton.
void readSkeleton(std::string_view bytes)
{
    // Taking the atlas off the front leaves the skeleton in bytes, so this must come before the
    // write below. Without a valid atlas the skeleton is not tried.
    const RefPtr<Atlas> atlas = Atlas::parse(nextPiece(bytes));
    auto* node = atlas ? RQSkeletonAnimation::createWithFile(bench().folder.write("skeleton.json", bytes), atlas.get())
                       : nullptr;
    if (!node)
        return;
    for (const std::string& skin : node->getSkeletonData().skins)
        node->setSkin(skin);
    int track = 0;
    // Clips alternate between tracks 0 and 1, so some replace one another and some play side by
    // side.
    for (const SkeletonClip& clip : node->getSkeletonData().animations)
        node->playAnimation(clip.name, true, track++ % 2);
    perform(node);
    node->getContentRectInWorld();
}

// An action, a result and a text, divided by zero bytes. The text also answers the questions whose answers are parsed.
void readHostResult(std::string_view bytes)
{
    // The two numbers need statements of their own, since each call moves bytes forward and
    // arguments of one call have no fixed order.
    const int action = toInt(nextPiece(bytes));
    const int result = toInt(nextPiece(bytes));
    Driver& driver = bench().driver;
    // The question is asked before the result comes in, so that a result with the fitting action
    // finds a callback that parses its text.
    RQUtils::showMessageYesNo("", 0, [](int, const char* text) { RQUtils::str2Permission(text); });
    driver.result(result, action, bytes);
    Director::getInstance().startLoop();
    for (int frame = 0; frame < 2; ++frame)
        Director::getInstance().update(0.1f);

    // The answers must be in place before the calls below, which ask the host and parse what it
    // says.
    for (const HostAction question : {HostAction::GetOnlineParameters, HostAction::GetBannerSize,
                                      HostAction::GetFolderFiles, HostAction::GetSystemUptime})
        driver.answer(question, std::string(bytes));
    CommonWithNewFunction::isShow5RateButton();
    CommonWithNewFunction::get5StarsRateCloseButtonTime();
    CommonWithNewFunction::showBigMoreGameButton(nullptr, 1, 1, 1, 2, false, true);
    RQUtils::getSystemUptime();
    std::vector<std::string> files;
    RQUtils::getFolderFiles("/", files, "", FileOrder::Ascending);
}

// Fuzzer.cpp picks a target by its exact name, but ReplayTest.cpp takes the first whose name
// begins the file's name. No name should therefore be the start of a later one.
constexpr FuzzTarget kTargets[] = {
    {"profile", readProfile},   {"settings", readSettings}, {"dress", readDress},
    {"document", readDocument}, {"skeleton", readSkeleton}, {"host", readHostResult},
};

} // namespace

void FuzzTarget::run(std::string_view bytes) const
{
    // Calling bench first starts the game, which the Director calls rely on. The update of 0 lets
    // the new scene take over before the reader adds to it.
    Driver& driver = bench().driver;
    Director::getInstance().replaceScene(Scene::create());
    Director::getInstance().update(0);
    read(bytes);
    driver.takeEvents();
}

std::span<const FuzzTarget> fuzzTargets()
{
    return kTargets;
}

} // namespace vellory
