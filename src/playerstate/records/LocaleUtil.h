#pragma once

/// The interface languages, as the private record stores them (by number).
namespace LocaleUtil {

enum class LOCALE {
    none = 0,
    en_GB = 1,
    sv = 2,
    de = 3,
    fr = 4,
    it = 5,
    es = 6,
    da = 7,
    no = 8,
    nl = 9,
    pt = 10,
    en_US = 11
};

} // namespace LocaleUtil
