/*
 * Keeps the wardrobe as a table in code, in which each row scores one item in seven themes. A
 * category and a two-digit number name an item, and the same pattern forms the row's key, the
 * lookup and the picture's file name, so the three have to change together. InitData hands the
 * rows to the store that find reads, and a row found there is then asked for its score in the
 * theme at hand. Picture paths are built from category and number alone, so they can be had before
 * the table is filled; the picture quiz builds its icon paths this way.
 */
#include "content/tables/Clothes.h"

#include <fmt/format.h>

namespace vellory {

// Five stars take 51200, which hair, shoes and a dress (or a top and trousers) of the guest's own theme just reach.
// An item keeps about half its worth in a neighbouring theme, and little of it in a distant one.
void Clothes::InitData()
{
    using enum _eThemeType;
    // clang-format off
    ConfigDataTemplate<Clothes>::build([] { return std::vector<Clothes>{
        //                     rock  sport  dance holiday school  live office   best     art  unlock
        // Underwear, worn when nothing else covers the model
        {"underwear_icon00", {    0,     0,     0,     0,     0,     0,     0}, Live,      0, kFree},
        {"underwear_icon01", {    0,     0,     0,     0,     0,     0,     0}, Live,      1, kFree},

        // Hair
        {"hair_icon01",      { 9996,  9715, 10137, 12953, 13376, 13516,  5491}, Live,      0, kFree},
        {"hair_icon02",      { 5068,  6054,  4646, 11264,  7180, 13657,  6476}, Live,     18, kFree},
        {"hair_icon03",      {10278,  6758,  4646, 13798,  4083,  9574,  2252}, Holiday,  19, kFree},
        {"hair_icon04",      { 3238,  4224,  3942, 11968, 13657,  8307,  7744}, School,   13, kFree},
        {"hair_icon05",      {14080,  5209,  6336,  4505,  1548,  7603,  3238}, Rock,     14, kFree},
        {"hair_icon06",      { 5209,  5772,  4224,  8588,  8307, 13798,  4928}, Live,     15, kFree},
        {"hair_icon07",      { 4646, 11545,  3942,  9856,  7744, 13657,  6476}, Live,      1, kFree},
        {"hair_icon08",      { 4787, 13939,  3520,  7040, 10278, 11404, 10137}, Sport,     6, kFree},
        {"hair_icon09",      { 4787, 11123,  5209, 11404,  8025, 13798,  5350}, Live,      9, kFree},
        {"hair_icon10",      { 4787,  2534, 13657, 10560,  3520,  5913,  7462}, Dance,     4, kFree},
        {"hair_icon11",      { 1830,  5350,  7180, 10419,  4364, 10419,  8166}, Holiday,  11, kFree},
        {"hair_icon12",      { 3520,  2534, 11123,  3379,  9715,  5913, 13939}, Office,   12, kFree},
        {"hair_icon13",      { 2393, 10419,  7180, 12108, 11123,  6899, 13798}, Office,    7, kFree},
        {"hair_icon14",      { 2252,  3379, 12108,  4083,  8870,  6476, 13798}, Office,   17, kFree},
        {"hair_icon15",      {13657,  5350,  5632,  4505,  3097,  7603,  3660}, Rock,      5, kFree},
        {"hair_icon16",      { 4505,  5632,  5209, 13657,  4505, 10560,  2393}, Holiday,  16, kFree},
        {"hair_icon17",      { 4224, 11123,  5209, 13939,  4224, 10700,  4083}, Holiday,   8, kFree},
        {"hair_icon18",      {13939,  5772,  6336,  3942,  2112,  7321,  2675}, Rock,     10, kFree},
        {"hair_icon19",      { 4224,  2956, 13798,  5632, 10560,  4928, 10982}, Dance,     2, kFree},
        {"hair_icon20",      { 4364,  5913,  4505,  3660, 13798,  8448,  8588}, School,    3, kFree},

        // Tops
        {"clothes_icon00",   {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"clothes_icon01",   { 1408,  4864,  6912,  9216,  5504, 11776,  6272}, Live,    601, kFree},
        {"clothes_icon02",   { 4736,  4480,  4096,  7552,  7168, 12800,  3712}, Live,    603, kFree},
        {"clothes_icon03",   { 3712,  4864,  3712,  8576,  6272, 12416,  3456}, Live,    602, kFree},
        {"clothes_icon04",   { 1664,  4352,  4480, 12800,  1664,  9472,  2688}, Holiday, 404, kFree},
        {"clothes_icon05",   { 1920,  4480,  3200, 12672,  2432,  8320,  1664}, Holiday, 409, kFree},
        {"clothes_icon06",   { 2048,  4224,  4608, 12416,  2688, 10624,  2304}, Holiday, 403, kFree},
        {"clothes_icon07",   { 3584,  2560, 12800,  5248,  3584,  4224,  5760}, Dance,   314, kFree},
        {"clothes_icon08",   { 3712,  1536, 12544,  4480,  2688,  3072,  5120}, Dance,   316, kFree},
        {"clothes_icon09",   { 2688,  1408, 12672,  4096,  2816,  3200,  4352}, Dance,   311, kFree},
        {"clothes_icon10",   { 2176, 12800,  1408,  6144,  4480,  7040,  1408}, Sport,   214, kFree},
        {"clothes_icon11",   { 3328, 12672,  1408,  6656,  4608,  7168,  1536}, Sport,   204, kFree},
        {"clothes_icon12",   { 2688, 12544,  2048,  5632,  5120,  6144,  1408}, Sport,   205, kFree},
        {"clothes_icon13",   {12800,  3328,  4352,  2432,  1408,  4992,  1408}, Rock,    103, kFree},
        {"clothes_icon14",   {12416,  3840,  3968,  2816,  2560,  6144,  1408}, Rock,    104, kFree},
        {"clothes_icon15",   {12672,  3456,  4096,  2176,  2304,  5760,  2560}, Rock,    102, kFree},
        {"clothes_icon16",   { 1536,  2048,  6144,  1408,  7424,  5376, 12800}, Office,  705, kFree},
        {"clothes_icon17",   { 1664,  2560,  4736,  1792,  7552,  4096, 12672}, Office,  706, kFree},
        {"clothes_icon18",   { 1664,  2048,  4864,  2304,  7552,  5248, 12416}, Office,  704, kFree},
        {"clothes_icon19",   { 2688,  3072,  3840,  2944, 12800,  7296,  6400}, School,  501, kFree},
        {"clothes_icon20",   { 2176,  3584,  2816,  3584, 12544,  5760,  7552}, School,  507, kFree},
        {"clothes_icon21",   { 1664,  3072,  3584,  3328, 12672,  6656,  7552}, School,  506, kFree},

        // Trousers and skirts
        {"pants_icon00",     {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"pants_icon01",     { 3584,  4864,  2560,  7168,  5632, 12800,  4096}, Live,    606, kFree},
        {"pants_icon02",     { 3584,  4608,  3328,  7936,  7296, 12544,  4864}, Live,    614, kFree},
        {"pants_icon03",     { 4736,  5504,  3072,  8320,  6784, 12672,  4864}, Live,    607, kFree},
        {"pants_icon04",     { 1536,  5760,  3968, 12800,  3072,  8832,  1408}, Holiday, 415, kFree},
        {"pants_icon05",     { 3200,  4224,  3968, 12672,  2944,  7936,  1408}, Holiday, 411, kFree},
        {"pants_icon06",     { 2176,  4864,  3968, 12416,  1792,  8704,  1408}, Holiday, 405, kFree},
        {"pants_icon07",     { 2688,  1408, 12800,  5504,  2816,  4480,  5504}, Dance,   315, kFree},
        {"pants_icon08",     { 2944,  1920, 12416,  4864,  2816,  4224,  6016}, Dance,   317, kFree},
        {"pants_icon09",     { 3712,  1792, 12416,  3712,  1920,  4480,  5632}, Dance,   312, kFree},
        {"pants_icon10",     { 3200, 12800,  2688,  5248,  4992,  7680,  1408}, Sport,   215, kFree},
        {"pants_icon11",     { 3840, 12672,  1408,  5504,  4608,  6528,  1792}, Sport,   210, kFree},
        {"pants_icon12",     { 2816, 12672,  1920,  5760,  5888,  6272,  1408}, Sport,   209, kFree},
        {"pants_icon13",     {12800,  4224,  4352,  3200,  2048,  6400,  2560}, Rock,    108, kFree},
        {"pants_icon14",     {12672,  4096,  5248,  3712,  1920,  4992,  1792}, Rock,    106, kFree},
        {"pants_icon15",     {12416,  2432,  5120,  2816,  2432,  4992,  1920}, Rock,    107, kFree},
        {"pants_icon16",     { 2560,  2304,  4736,  1408,  6272,  4608, 12800}, Office,  708, kFree},
        {"pants_icon17",     { 1408,  1792,  4480,  1792,  7296,  4736, 12544}, Office,  709, kFree},
        {"pants_icon18",     { 2560,  2304,  4608,  2944,  7040,  3712, 12544}, Office,  707, kFree},
        {"pants_icon19",     { 1408,  4224,  2304,  3200, 12800,  6784,  6016}, School,  509, kFree},
        {"pants_icon20",     { 2944,  4480,  2304,  3072, 12672,  6912,  7040}, School,  508, kFree},
        {"pants_icon21",     { 1536,  4096,  2688,  3072, 12544,  6784,  7552}, School,  511, kFree},

        // Dresses, which count as a top and trousers together
        {"skirt_icon00",     {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"skirt_icon01",     { 7936,  9216,  7680, 15616, 14592, 25344,  9984}, Live,    605, kFree},
        {"skirt_icon02",     { 9472,  9216,  8192, 15360, 11520, 25088,  6656}, Live,    616, kFree},
        {"skirt_icon03",     { 7680,  9728,  5120, 16128, 11776, 25344,  6656}, Live,    615, kFree},
        {"skirt_icon04",     {14592,  3072, 14336, 19712, 17664, 25600,  9984}, Live,    604, kFree},
        {"skirt_icon05",     { 3840, 11008,  6656, 25600,  6400, 15104,  4864}, Holiday, 407, kFree},
        {"skirt_icon06",     { 5376,  9216,  6912, 25344,  6912, 15104,  3840}, Holiday, 410, kFree},
        {"skirt_icon07",     { 3072,  9472,  9984, 24832,  3840, 17152,  5376}, Holiday, 406, kFree},
        {"skirt_icon08",     { 5888,  4352, 25600,  9472,  5376,  7168,  9984}, Dance,   302, kFree},
        {"skirt_icon09",     { 6656,  2816, 25088, 10240,  5120,  5888,  9728}, Dance,   303, kFree},
        {"skirt_icon10",     { 7168,  4352, 25088,  8960,  5120,  7936, 10752}, Dance,   301, kFree},
        {"skirt_icon11",     { 7424,  2816, 24832, 11008,  6912,  6656, 12032}, Dance,   305, kFree},
        {"skirt_icon12",     { 6400,  2816, 24832, 11008,  6912,  6400,  9472}, Dance,   304, kFree},
        {"skirt_icon13",     { 7680, 25600,  5120, 13568, 11008, 15360,  2816}, Sport,   207, kFree},
        {"skirt_icon14",     { 4864, 24832,  5376, 12032, 10752, 13824,  4352}, Sport,   208, kFree},
        {"skirt_icon15",     { 5376, 25088,  4864, 12800,  8960, 13568,  5120}, Sport,   206, kFree},
        {"skirt_icon16",     {25600,  7424,  7168,  6912,  2816,  9728,  3840}, Rock,    111, kFree},
        {"skirt_icon17",     {25344,  5120,  7936,  7168,  2816, 11264,  2816}, Rock,    105, kFree},
        {"skirt_icon18",     {25344,  8448, 10496,  4864,  4096,  9984,  2816}, Rock,    112, kFree},
        {"skirt_icon19",     { 2816,  2816,  9472,  3328, 12032,  7936, 25600}, Office,  711, kFree},
        {"skirt_icon20",     { 3072,  4096,  9984,  4352, 15104,  8192, 25344}, Office,  710, kFree},
        {"skirt_icon21",     { 4608,  2816,  9984,  3584, 15104,  7424, 24832}, Office,  712, kFree},
        {"skirt_icon22",     { 2816,  8192,  6400,  6400, 25600, 13568, 13824}, School,  502, kFree},
        {"skirt_icon23",     { 3072,  8960,  6144,  4608, 25344, 14848, 14592}, School,  512, kFree},
        {"skirt_icon24",     { 4096,  7424,  7680,  7936, 24832, 13568, 13056}, School,  510, kFree},
        {"skirt_icon25",     { 3072,  6656,  5120,  7680, 24832, 14336, 14848}, School,  513, kFree},
        {"skirt_icon26",     { 3840,  6656,  4352,  7680, 25344, 11520, 12288}, School,  514, kFree},

        // Coats
        {"coat_icon00",      {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"coat_icon01",      { 9625,  2355,  2457,  7270,  1433,  9728,  3993}, Live,    612, kFree},
        {"coat_icon02",      { 3788,  3788,  2560,  5632,  4403, 10240,  3584}, Live,    611, kFree},
        {"coat_icon03",      { 3686,  3993,  3276,  7680,  5427, 10035,  3481}, Live,    613, kFree},
        {"coat_icon04",      { 1126,  3891,  2764, 10240,  1740,  6553,  1126}, Holiday, 401, kFree},
        {"coat_icon05",      { 1638,  3686,  3379, 10035,  1638,  7680,  2252}, Holiday, 408, kFree},
        {"coat_icon06",      { 1331,  3174,  3072, 10137,  1433,  8192,  1228}, Holiday, 402, kFree},
        {"coat_icon07",      { 2457,  1126,  9932,  4198,  1536,  2457,  3788}, Dance,   307, kFree},
        {"coat_icon08",      { 2355,  1228, 10035,  2969,  2150,  2355,  3788}, Dance,   306, kFree},
        {"coat_icon09",      { 3174,  1126,  9932,  3891,  2355,  3686,  4608}, Dance,   308, kFree},
        {"coat_icon10",      { 2764, 10240,  1843,  5222,  4812,  5734,  1228}, Sport,   203, kFree},
        {"coat_icon11",      { 2969, 10137,  1843,  4710,  3584,  5222,  1740}, Sport,   201, kFree},
        {"coat_icon12",      { 2764, 10137,  1126,  5324,  4710,  5939,  2048}, Sport,   202, kFree},
        {"coat_icon13",      {10240,  3072,  3891,  2764,  1536,  3993,  2048}, Rock,    109, kFree},
        {"coat_icon14",      { 9932,  3174,  3584,  2457,  2048,  5120,  1843}, Rock,    101, kFree},
        {"coat_icon15",      {10137,  2969,  3686,  2764,  2150,  4915,  1638}, Rock,    110, kFree},
        {"coat_icon16",      { 1126,  1126,  3584,  1126,  5017,  3993, 10240}, Office,  701, kFree},
        {"coat_icon17",      { 1433,  1945,  4300,  1740,  4812,  3993, 10137}, Office,  702, kFree},
        {"coat_icon18",      { 1843,  1126,  4300,  1331,  4812,  3686, 10137}, Office,  703, kFree},

        // Shoes
        {"shoe_icon00",      {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"shoe_icon01",      { 5209,  5772,  4646,  8588,  6195, 14080,  4646}, Live,    610, kFree},
        {"shoe_icon02",      { 4787,  6195,  3660,  8025,  7744, 13657,  5350}, Live,    608, kFree},
        {"shoe_icon03",      { 4787,  6336, 11123,  7884,  7603, 13798,  4505}, Live,    609, kFree},
        {"shoe_icon04",      { 1689,  5350,  5491, 14080,  2393,  9715,  1548}, Holiday, 412, kFree},
        {"shoe_icon05",      { 1971,  1689,  1830, 13657,  2112,  2956,  2393}, Holiday, 414, kFree},
        {"shoe_icon06",      { 2956,  5772,  3942, 13939,  3097,  8307,  1830}, Holiday, 413, kFree},
        {"shoe_icon07",      { 4505,  2393, 14080,  5350,  3379,  3520, 10137}, Dance,   313, kFree},
        {"shoe_icon08",      { 3942,  1548, 13939,  4224, 10700,  3660,  6054}, Dance,   309, kFree},
        {"shoe_icon09",      { 4083,  1548, 13939,  5068,  3097,  4928,  4787}, Dance,   310, kFree},
        {"shoe_icon10",      { 2816, 14080,  1548,  7462,  5632,  6617,  1548}, Sport,   212, kFree},
        {"shoe_icon11",      { 2534, 13657,  2112,  6476,  5209,  7462,  1548}, Sport,   211, kFree},
        {"shoe_icon12",      { 2534, 13657,  1548,  5772,  6195,  7744,  1548}, Sport,   213, kFree},
        {"shoe_icon13",      {14080,  4505,  5209,  3238,  1548,  7180,  1548}, Rock,    114, kFree},
        {"shoe_icon14",      {13657,  3097,  4787,  4083,  2956,  6195,  1689}, Rock,    115, kFree},
        {"shoe_icon15",      {13798,  3660,  5209,  3097,  1830,  5772,  2393}, Rock,    113, kFree},
        {"shoe_icon16",      { 1830,  1689,  5632,  1548,  8448,  4787, 14080}, Office,  714, kFree},
        {"shoe_icon17",      { 2816,  1548,  6758,  2112,  6758,  6054, 13657}, Office,  715, kFree},
        {"shoe_icon18",      { 3097,  2393,  5491,  1830,  7321,  4224, 13939}, Office,  713, kFree},
        {"shoe_icon19",      { 1548,  3660, 10137,  3238, 14080,  6899,  8448}, School,  504, kFree},
        {"shoe_icon20",      { 1548,  2956,  4224,  3801, 13657,  7744,  8588}, School,  505, kFree},
        {"shoe_icon21",      { 1830,  3801,  3520,  3097, 13798,  8025,  7321}, School,  503, kFree},

        // Bags
        {"baobao_icon00",    {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"baobao_icon01",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     1, kGift},
        {"baobao_icon02",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     2, kGift},
        {"baobao_icon03",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, School,    3, kGift},
        {"baobao_icon04",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Sport,     4, kGift},
        {"baobao_icon05",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Live,      5, kGift},
        {"baobao_icon06",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Holiday,   6, kGift},
        {"baobao_icon07",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Live,      7, kGift},
        {"baobao_icon08",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     8, kGift},
        {"baobao_icon09",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Office,    9, kGift},
        {"baobao_icon10",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Office,   10, kGift},
        {"baobao_icon11",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,     11, kGift},

        // Belts
        {"yaolian_icon00",   {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"yaolian_icon01",   {  500,   500,   500,   500,   500,   500,   500}, Live,      4, kGift},
        {"yaolian_icon02",   {  500,   500,   500,   500,   500,   500,   500}, Office,   10, kGift},
        {"yaolian_icon03",   {  500,   500,   500,   500,   500,   500,   500}, Holiday,   1, kGift},
        {"yaolian_icon04",   {  500,   500,   500,   500,   500,   500,   500}, Holiday,   9, kGift},
        {"yaolian_icon05",   {  500,   500,   500,   500,   500,   500,   500}, Holiday,   8, kGift},
        {"yaolian_icon06",   {  500,   500,   500,   500,   500,   500,   500}, School,    7, kGift},
        {"yaolian_icon07",   {  500,   500,   500,   500,   500,   500,   500}, Dance,     6, kGift},
        {"yaolian_icon08",   {  500,   500,   500,   500,   500,   500,   500}, Dance,     5, kGift},
        {"yaolian_icon09",   {  500,   500,   500,   500,   500,   500,   500}, Rock,      3, kGift},
        {"yaolian_icon10",   {  500,   500,   500,   500,   500,   500,   500}, Live,      2, kGift},

        // Bracelets
        {"shoushi_icon00",   {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"shoushi_icon01",   {  500,   500,   500,   500,   500,   500,   500}, Rock,      8, kAchieve},
        {"shoushi_icon02",   {  500,   500,   500,   500,   500,   500,   500}, Dance,    11, kAchieve},
        {"shoushi_icon03",   {  500,   500,   500,   500,   500,   500,   500}, Sport,    10, kAchieve},
        {"shoushi_icon04",   {  500,   500,   500,   500,   500,   500,   500}, Office,    5, kAchieve},
        {"shoushi_icon05",   {  500,   500,   500,   500,   500,   500,   500}, Live,      6, kAchieve},
        {"shoushi_icon06",   {  500,   500,   500,   500,   500,   500,   500}, Office,    4, kAchieve},
        {"shoushi_icon07",   {  500,   500,   500,   500,   500,   500,   500}, School,    3, kAchieve},
        {"shoushi_icon08",   {  500,   500,   500,   500,   500,   500,   500}, Dance,     2, kGift},
        {"shoushi_icon09",   {  500,   500,   500,   500,   500,   500,   500}, Live,      1, kGift},
        {"shoushi_icon10",   {  500,   500,   500,   500,   500,   500,   500}, Dance,     7, kGift},

        // Earrings
        {"erhuan_icon00",    {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"erhuan_icon01",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Live,      1, kAchieve},
        {"erhuan_icon02",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Holiday,   2, kAchieve},
        {"erhuan_icon03",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     3, kAchieve},
        {"erhuan_icon04",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,      4, kAchieve},
        {"erhuan_icon05",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Office,    5, kAchieve},
        {"erhuan_icon06",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Office,    6, kAchieve},
        {"erhuan_icon07",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Holiday,   7, kAchieve},
        {"erhuan_icon08",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Sport,     8, kGift},
        {"erhuan_icon09",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Live,      9, kGift},
        {"erhuan_icon10",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Office,   10, kGift},

        // Glasses
        {"glasses_icon00",   {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"glasses_icon01",   { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Office,    1, kAchieve},
        {"glasses_icon02",   { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     2, kAchieve},
        {"glasses_icon03",   { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Holiday,   3, kAchieve},
        {"glasses_icon04",   { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Live,      4, kAchieve},
        {"glasses_icon05",   { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, School,    5, kAchieve},
        {"glasses_icon06",   { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Live,      6, kAchieve},
        {"glasses_icon07",   { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,      7, kAchieve},
        {"glasses_icon08",   { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Sport,     8, kGift},
        {"glasses_icon09",   { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Holiday,   9, kGift},

        // Headwear
        {"toushi_icon00",    {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"toushi_icon01",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Office,    1, kAchieve},
        {"toushi_icon02",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,      2, kAchieve},
        {"toushi_icon03",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     3, kAchieve},
        {"toushi_icon04",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Sport,     4, kAchieve},
        {"toushi_icon05",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Holiday,   5, kAchieve},
        {"toushi_icon06",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Live,      6, kAchieve},
        {"toushi_icon07",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, School,    7, kAchieve},
        {"toushi_icon08",    { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Live,      8, kGift},

        // Necklaces
        {"xianglian_icon00", {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"xianglian_icon01", { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Office,    1, kAchieve},
        {"xianglian_icon02", { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     8, kAchieve},
        {"xianglian_icon03", { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,      3, kAchieve},
        {"xianglian_icon04", { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     4, kAchieve},
        {"xianglian_icon05", { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,      5, kAchieve},
        {"xianglian_icon06", { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     6, kAchieve},
        {"xianglian_icon07", { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, School,   10, kAchieve},
        {"xianglian_icon08", { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     9, kGift},
        {"xianglian_icon09", { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Holiday,   2, kGift},
        {"xianglian_icon10", { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,      7, kGift},

        // Stockings
        {"siwa_icon00",      {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"siwa_icon01",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Office,    1, kGift},
        {"siwa_icon02",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Office,    2, kGift},
        {"siwa_icon03",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Office,    3, kGift},
        {"siwa_icon04",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,      4, kGift},
        {"siwa_icon05",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,      5, kGift},
        {"siwa_icon06",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Sport,     6, kGift},
        {"siwa_icon07",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Live,      7, kGift},
        {"siwa_icon08",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Live,      8, kGift},
        {"siwa_icon09",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Sport,     9, kGift},
        {"siwa_icon10",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Sport,    10, kGift},
        {"siwa_icon11",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Live,     11, kGift},
        {"siwa_icon12",      { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, School,   12, kGift},

        // Special items
        {"teshu_icon00",     {    0,     0,     0,     0,     0,     0,     0}, None,      0, kFree},
        {"teshu_icon01",     { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,      3, kGift},
        {"teshu_icon02",     { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     0, kGift},
        {"teshu_icon03",     { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,      5, kGift},
        {"teshu_icon04",     { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Rock,      1, kGift},
        {"teshu_icon05",     { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Dance,     6, kGift},
        {"teshu_icon06",     { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Sport,     4, kGift},
        {"teshu_icon07",     { 1000,  1000,  1000,  1000,  1000,  1000,  1000}, Holiday,   2, kGift},
    }; });
    // clang-format on
}

// The category is the first part of the key as the rows write it, such as "hair", "clothes",
// "pants" or "baobao", not the English heading above the group. Item 0 is a real row in every
// category but hair, whose rows start at 1, and its seven scores are zero. Items are numbered
// within their category, and the last number differs: 20 for hair, 21 for tops, 26 for dresses, 18
// for coats. A number that is right for one category may thus name no row in another.
const Clothes* Clothes::find(std::string_view category, int item)
{
    // The number is padded with zeros to at least two digits, because that is how the keys are
    // written: "hair" and 5 give "hair_icon05", "skirt" and 26 give "skirt_icon26". Without the
    // padding, items 0 to 9 would ask for keys such as "hair_icon5", which no row has. The width
    // is only a minimum, so a number of 100 or more would keep its three digits, and its row would
    // need a key written the same way.
    return ConfigDataTemplate<Clothes>::Tem(fmt::format("{}_icon{:02}", category, item));
}

// Works from its two arguments alone: it neither reads the table nor checks that such an item
// exists, so a path comes back for a number without a row too. The category is only viewed during
// the call and the result is a string of its own, so a temporary can be passed, as the picture
// quiz does with the front part of an icon name.
std::string Clothes::iconPath(std::string_view category, int item)
{
    // The category appears twice, once for the folder and once for the file, so "skirt" and 6 give
    // "game/p002_dress/deposit_icon/skirt_icon/skirt_icon06.png". This is why the arguments are
    // numbered, and the second one has to be written {1:02}, because fmt does not allow {} and {0}
    // in one format string. The file name without its ending is the same text as the key that find
    // builds, so a picture for a new row must be named after the row's key.
    return fmt::format("game/p002_dress/deposit_icon/{0}_icon/{0}_icon{1:02}.png", category, item);
}

// Gives what this one item is worth in a theme; adding up an outfit is left to the caller. For a
// rock guest, hair_icon05, skirt_icon16 and shoe_icon13 give 14080 + 25600 + 14080 = 53760, just
// above the 51200 for five stars. Only the scores count here, not the best theme named in the row:
// belts and bracelets have the same 500 in all seven columns, and the bags, earrings, glasses,
// headwear, necklaces, stockings and special items 1000, their zero rows aside, so for them the
// theme makes no difference.
int Clothes::scoreFor(_eThemeType theme) const
{
    // Themes are numbered from 1 and the scores from 0, hence the step down by one: theme number 3
    // reads index 2, the dance column, which is 6336 for hair_icon05. The columns must therefore
    // stay in the order of the enum's numbers, and a new theme needs a new column in each row.
    // None has no column of its own and is sent to index 0, the rock column, before the
    // subtraction is reached. Any other theme passed in has to be one of the seven that have a
    // column, as the index is not checked.
    return themeScore[theme == _eThemeType::None ? 0 : static_cast<std::size_t>(theme) - 1];
}

} // namespace vellory
