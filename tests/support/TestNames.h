#pragma once

#include <cctype>
#include <string>

// A case's description as a GoogleTest name: letters and digits kept, everything else '_'.
inline std::string testName(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

// The name generator for cases whose param has a description in `what`.
struct NamedByWhat {
    template <typename Info> std::string operator()(const Info& info) const {
        return testName(info.param.what);
    }
};
