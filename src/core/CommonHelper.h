// Small helpers for time, text, files and the platform. Fades and greying are in ui/UIHelper.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lodestep::CommonHelper {

// The server's time in seconds, advanced once a second between synchronisations; -1 before the
// first.
int64_t ServerTimestamp();
void SyncTimestamp(int64_t time);
void UpdateTimestamp();
// Back to -1, for tests.
void ResetTimestamp();

// Seconds since 1970 as the local clock on the wall shows them.
int64_t GetCurrentDateTimeToLong();
// Seconds since 1970 in UTC, as decimal text.
std::string GetUnixTimeStamp();

// Texts for a span of seconds; those that need the language table are in ui/UIHelper.h.
int GetTimeSeconds(int64_t time);
// "01:02:05"
std::string GetTimeFormat(float time);
// "2′5″"
std::string GetTimeFormat2(float time);
// The largest whole unit: "1天", "2时" or "5分"; empty below a minute.
std::string GetTimeNamgChange(int64_t time);
// "512.0KB" or "1.5MB"
std::string GetSizeText(int kb);

std::string GetMD5Code(std::string_view src);
// Replaces each backslash-u escape of four hexadecimal digits by its character.
std::string ConvertUnicodeToChinese(std::string_view sourceStr);
// Whether a name is from 1 to `maxLength` columns wide; a Chinese character takes two.
bool IsValidString(std::string_view str, int maxLength);
std::string GetFileNameWithoutSuffix(std::string_view url);

// Nothing for damaged data.
std::optional<std::string> DeCompressBytesLZMA(std::string_view bytes);
// The file as valid UTF-8 without a byte-order mark; nothing when it is missing or unreadable.
std::optional<std::string> SafeReadAllBytes(const std::string& inFile);

void CopyTextClipboard(std::string_view text);
// The platform name that the login-server lookup expects.
std::string GetOS();

enum class AddressFamily { IPv4, IPv6 };

struct ServerAddress {
    std::string newServerIP;
    AddressFamily ipType = AddressFamily::IPv4;
};

// The address to dial for `ip`. No supported platform needs it translated.
ServerAddress ParseiOSOnlyIPV6(std::string_view ip);

// Logs that table `conf` has no row `id`.
void DebugError(std::string_view conf, std::string_view id);

}  // namespace lodestep::CommonHelper
