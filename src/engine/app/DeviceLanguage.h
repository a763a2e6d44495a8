// The language that the device's owner has chosen.
#pragma once

namespace vellory {

/// 0 English, 1 Chinese, 2 French, 3 Italian, 4 German, 5 Spanish, 6 Dutch, 7 Russian, 8 Korean, 9 Japanese,
/// 10 Hungarian, 11 Portuguese, 12 Arabic. Any other language counts as English.
int deviceLanguage();

} // namespace vellory
