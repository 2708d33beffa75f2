#include "core/CommonHelper.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>

#include "core/Debuger.h"
#include "core/Duration.h"
#include "core/TimerManager.h"
#include "engine/base/Strings.h"
#include "engine/objects/Time.h"
#include "engine/platform/Compression.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Md5.h"
#include "engine/platform/WallClock.h"

namespace lodestep::CommonHelper {
namespace {

constexpr std::string_view kTimestampTimer = "UpdateTimestamp";
constexpr size_t kEscapeLength = 6;

struct ServerClock : Object {
    int64_t m_ServerTimestamp = -1;
    float lastSyncTime = 0.0f;
};

ServerClock& Clock() {
    static ServerClock clock;
    return clock;
}

// The UTF-16 unit that `text` opens with as an escape.
std::optional<char32_t> LeadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength || !(text.starts_with("\\u") || text.starts_with("\\U"))) {
        return std::nullopt;
    }
    uint16_t unit = 0;
    const char* end = text.data() + kEscapeLength;
    if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) {
        return std::nullopt;
    }
    return unit;
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Takes the escape of `unit` off the text, and that of its second half if it is one of a pair.
char32_t TakeEscapedCharacter(char32_t unit, std::string_view& text) {
    text.remove_prefix(kEscapeLength);
    if (const auto low = LeadingEscape(text);
        IsHighSurrogate(unit) && low && IsLowSurrogate(*low)) {
        text.remove_prefix(kEscapeLength);
        return 0x10000 + ((unit - 0xD800) << 10) + (*low - 0xDC00);
    }
    return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? U'\uFFFD' : unit;
}

// Other characters count the UTF-8 bytes of each of their UTF-16 units.
int DisplayWidth(char32_t character) {
    constexpr std::u32string_view kWideMarks = U"（）《》—；，。“”<>！";
    const bool isIdeograph = character >= 0x4E00 && character <= 0x9FA5;
    if (isIdeograph || kWideMarks.find(character) != std::u32string_view::npos) {
        return 2;
    }
    return character > 0xFFFF ? 6 : static_cast<int>(EncodeUtf8({&character, 1}).size());
}

}  // namespace

int64_t ServerTimestamp() {
    return Clock().m_ServerTimestamp;
}

void SyncTimestamp(int64_t time) {
    Clock().m_ServerTimestamp = time;
    Clock().lastSyncTime = Time::RealTime();
    TimerManager::Instance().AddRealTimerRepeat(kTimestampTimer, 1.0f, &Clock(), UpdateTimestamp);
}

void UpdateTimestamp() {
    const float now = Time::RealTime();
    Clock().m_ServerTimestamp += TruncateToInt(now) - TruncateToInt(Clock().lastSyncTime);
    Clock().lastSyncTime = now;
}

void ResetTimestamp() {
    TimerManager::Instance().Destroy(kTimestampTimer);
    Clock() = {};
}

int64_t GetCurrentDateTimeToLong() {
    return WallClock::LocalSeconds();
}
std::string GetUnixTimeStamp() {
    return std::to_string(WallClock::UtcSeconds());
}
int GetTimeSeconds(int64_t time) {
    return static_cast<int>(time);
}

std::string GetTimeFormat(float time) {
    const Duration span{std::max(TruncateToInt(time), 0)};
    return fmt::format("{:02}:{:02}:{:02}", span.TotalHours(), span.Minutes(), span.Seconds());
}

std::string GetTimeFormat2(float time) {
    const Duration span{std::max(TruncateToInt(time), 0)};
    return fmt::format("{}′{}″", span.TotalMinutes(), span.Seconds());
}

std::string GetTimeNamgChange(int64_t time) {
    const Duration span{time};
    if (span.Days() > 0) {
        return fmt::format("{}天", span.Days());
    }
    if (span.Hours() > 0) {
        return fmt::format("{}时", span.Hours());
    }
    return span.Minutes() > 0 ? fmt::format("{}分", span.Minutes()) : std::string();
}

std::string GetSizeText(int kb) {
    constexpr int kKilobytesPerMegabyte = 1024;
    if (kb < kKilobytesPerMegabyte) {
        return fmt::format("{}.0KB", kb);
    }
    return fmt::format("{:.1f}MB", std::round(kb * 10.0 / kKilobytesPerMegabyte) / 10.0);
}

std::string GetMD5Code(std::string_view src) {
    return Md5Hex(src);
}

std::string ConvertUnicodeToChinese(std::string_view sourceStr) {
    std::string result;
    while (!sourceStr.empty()) {
        if (const auto unit = LeadingEscape(sourceStr)) {
            const char32_t character = TakeEscapedCharacter(*unit, sourceStr);
            result += EncodeUtf8({&character, 1});
        } else {
            result += sourceStr.front();
            sourceStr.remove_prefix(1);
        }
    }
    return result;
}

bool IsValidString(std::string_view str, int maxLength) {
    int64_t width = 0;
    for (const char32_t character : DecodeUtf8(str)) {
        width += DisplayWidth(character);
    }
    return width > 0 && width <= maxLength;
}

std::string GetFileNameWithoutSuffix(std::string_view url) {
    return std::filesystem::path(url).stem().string();
}

std::optional<std::string> DeCompressBytesLZMA(std::string_view bytes) {
    Debuger::Log("DeCompressBytesLZMA");
    return DecompressLzma(bytes);
}

std::optional<std::string> SafeReadAllBytes(const std::string& inFile) {
    std::error_code error;
    if (!std::filesystem::exists(inFile, error)) {
        return std::nullopt;
    }
    const auto bytes = ReadFile(inFile, &error);
    if (!bytes) {
        Debuger::LogError("SafeReadAllBytes failed! path = {0} with err = {1}", inFile,
                          error.message());
        return std::nullopt;
    }
    const std::u32string text = DecodeUtf8(*bytes);
    return EncodeUtf8(std::u32string_view(text).substr(text.starts_with(U'\uFEFF') ? 1 : 0));
}

void CopyTextClipboard(std::string_view text) {
    Clipboard::SetText(text);
}
std::string GetOS() {
    return "Android";
}
ServerAddress ParseiOSOnlyIPV6(std::string_view ip) {
    return {std::string(ip), AddressFamily::IPv4};
}

void DebugError(std::string_view conf, std::string_view id) {
    Debuger::Log("-------|{}: {} is null", conf, id);
}

}  // namespace lodestep::CommonHelper
