/*
 * Waits two seconds after a session starts or resumes, then sends the more-games data and the
 * rating check, with their values from the common table. In the Huawei InTouch store it does
 * neither.
 */
#include "shell/SessionTimer.h"

#include "content/tables/CommonTemplate.h"
#include "engine/core/Scheduler.h"
#include "framework/host/Ads.h"
#include "shell/Stores.h"

namespace vellory {

namespace {

constexpr float kDelaySeconds = 2;

void onSessionTimer()
{
    if (isStore(Store::kHuaweiInTouch))
        return;
    Ads::updateMoreGameData("", true, CommonTemplate::valueOf("Google:THIS_APP_ID"));
    Ads::checkRatingOnStartup({}, kRatingPlea, CommonTemplate::valueOf("Google:THIS_APP_STORE_URL"), false);
}

} // namespace

void SessionTimer::schedule(const char* key)
{
    Scheduler::getInstance().scheduleOnce(this, key, kDelaySeconds, onSessionTimer);
}

} // namespace vellory
