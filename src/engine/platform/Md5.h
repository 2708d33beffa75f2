// The MD5 digest, for telling files apart; it is no protection against forgery.
#pragma once

#include <string>
#include <string_view>

namespace lodestep {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace lodestep
