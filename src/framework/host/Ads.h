// Requests for advertising, more games and ratings. The host shows them; the game only says when and where.
#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace vellory {

enum class RQChartboostLocation { Loading = 0, Startup = 1, Resume = 2, LoadingAlternate = 3 };

/// How a design position treats the part of the design area that the screen crops away.
enum class RQAlignment { Design = 0, NearEdge = 1, FarEdge = 2 };

struct Ads {
    // Design units to the host's device pixels and back

    static int design2RuntimeX(int x, RQAlignment alignment);
    static int design2RuntimeY(int y, RQAlignment alignment);
    static int design2RuntimeW(int width);
    static int design2RuntimeH(int height);
    static float runtime2DesignW(int width);
    static float runtime2DesignH(int height);

    // The banner. Negative positions and sizes below 1 are placement codes, sent as they are.

    static void showAds(std::string_view adId, char position, int x, int y, int width = 0, int height = 0,
                        RQAlignment alignment = RQAlignment::Design, Vec2 offset = {});
    static void hideAds();
    static int getAdsLastPosY();
    static bool isAdsVisible();
    static bool isAdsReallyVisible();
    static Size getAdsSize(char position);

    // Full-screen advertisements

    static void prepareAdsFullScreen(std::string_view text);
    static void showAdsFullScreen();
    static void showChartboost(RQChartboostLocation location);
    /// Shows one at every `every`-th call, or at once when forced.
    static void showChartboost(int every, bool force, bool forceAlso, RQChartboostLocation location);
    static void showChartboostOnAppStartup(bool skip, bool force, bool forceAlso, int every);
    static void showChartboostOnAppResume(bool force, bool forceAlso, int every);
    /// Never at the first press after installation, and at most once in three seconds.
    static void showChartboostOnPlayButton(bool unused, bool force, bool forceAlso, int every);
    static bool isInterstitialReady(RQChartboostLocation location);
    static void showVarnoCrossInterstitial();
    static void setChartboostParentControlEnabled();

    // The feed list and the offerwall

    static void showFeedList(float x, float y, float width, float height);
    static void hideFeedList();
    static void showOfferwall();
    static void checkOfferwallRewardOnStartup();
    static bool isOfferwallReady();

    // More games

    static void showMoreGameButton(int x, int y, int width, int height, std::string_view text1, std::string_view text2,
                                   RQAlignment alignment, char kind);
    /// The alignments are 1 (left, top) or 2 (right, bottom); the margins count from those edges.
    static void showMoreGameButtonNew(int xMargin, int yMargin, int hAlign, int vAlign, bool flag);
    static void hideMoreGameButton();
    static void setMoreGameFolder(std::string_view folder);
    static void showMoreGameDialog(std::string_view a, std::string_view b);
    static void updateMoreGameData(std::string_view text, bool flag, std::string_view appId);
    static void setMoreGameDialogClickCallbackEnabled(bool enabled);
    static void setMoreGameEventCallbackEnabled();
    static bool isMoreGameEnabled();

    // Rating

    static void callRating(bool prompt, std::string_view title, std::string_view message, std::string_view link,
                           bool flag);
    static void checkRatingOnStartup(std::string_view title, std::string_view message, std::string_view link,
                                     bool flag);
    static void promptForRating(std::string_view title, std::string_view message, std::string_view link, bool flag);
    static void firstTimeRating(std::string_view title, std::string_view message, std::string_view link);
    static void setRateClickCallbackEnabled(bool enabled);

    /// Told of every return to the foreground; no advertising network needs anything done then.
    static void onAppResume(bool) {}
};

} // namespace vellory
