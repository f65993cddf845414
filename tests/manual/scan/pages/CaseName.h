#pragma once

// The name of one page of a table run as a parameterized test, made of the words that describe
// the page: letters, digits and underscores as gtest takes them, e.g. "shot-chart page, blur 1.25,
// 1-bit at 40 %" gives shot_chart_page_blur_1_25_1_bit_at_40pc and "-0.5 degree" minus0_5_degree.
// ctest runs each page as a test of its own, under its own time limit and in parallel with the
// others.

#include <cctype>
#include <string>
#include <string_view>

inline std::string CaseName(std::string_view what) {
  std::string name;
  bool gap = false;
  auto put = [&](std::string_view s) {
    if (gap && !name.empty()) name += '_';
    gap = false;
    name += s;
  };
  for (size_t k = 0; k < what.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(what[k]);
    const bool digitNext = k + 1 < what.size() && std::isdigit(static_cast<unsigned char>(what[k + 1]));
    const bool wordBefore = k > 0 && std::isalnum(static_cast<unsigned char>(what[k - 1]));
    if (std::isalnum(c)) {
      if (gap && !name.empty()) name += '_';
      gap = false;
      name += char(c);
    } else if (c == '+' && digitNext) {
      put("plus");
    } else if (c == '-' && digitNext && !wordBefore) {
      put("minus");
    } else if (c == '%') {
      name += "pc";
    } else {
      gap = true;
    }
  }
  return name.empty() ? std::string("page") : name;
}

// The generator INSTANTIATE_TEST_SUITE_P takes: a case's name from its Name().
struct CaseNamed {
  template <class Info>
  std::string operator()(const Info& info) const {
    return CaseName(info.param.Name());
  }
};
