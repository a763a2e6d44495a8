// The framework's static helpers under one name. Framework code includes just the topic that it needs.
#pragma once

#include "framework/host/Ads.h"
#include "framework/host/HostBridge.h"
#include "framework/host/HostFacts.h"
#include "framework/host/HostServices.h"
#include "framework/utils/Audio.h"
#include "framework/utils/BezierPaths.h"
#include "framework/utils/Files.h"
#include "framework/utils/Geometry.h"
#include "framework/utils/Nodes.h"
#include "framework/utils/Random.h"
#include "framework/utils/Screenshots.h"
#include "framework/utils/Strings.h"
#include "framework/utils/Time.h"

namespace vellory {

// clang-format off
struct RQUtils : Strings, Files, Time, Random, Geometry, Nodes,
                 HostBridge, HostFacts, HostServices, Ads,
                 Audio, Screenshots, BezierPaths {};
// clang-format on

} // namespace vellory
