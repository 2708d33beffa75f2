/*
 * Turns a URL into a cached texture whose key is the URL's file name. LoadOTATexture answers at
 * once when the name is already cached and otherwise queues a DownloadOTATexture routine. That
 * routine takes the bytes from the saved copy or else from the network, decodes them, caches the
 * texture and only then calls back.
 */
#include "content/loading/OTADownloadManager.h"

#include "content/ResourcesManager.h"
#include "core/CommonHelper.h"
#include "core/Debuger.h"
#include "engine/graphics/Sprites.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/UserData.h"

namespace lodestep {
namespace {

constexpr int kPlaceholderSide = 2;
// A picture from the network, such as a player's portrait, is far smaller; a larger copy is not
// kept, and one found on disk is set aside.
constexpr size_t kLargestKeptImage = size_t{32} << 20;

// The name becomes the last part of a path, where "." would stand for the folder itself.
bool IsUsableName(const std::string& name) {
    return !name.empty() && name != "." && StaysInsideFolder(name);
}

void MakeOpaque(Texture& texture) {
    PixelBlock block = texture.GetPixels({0, 0, texture.Width(), texture.Height()});
    for (Color32& pixel : block.pixels) {
        pixel.a = UINT8_MAX;
    }
    texture.SetPixels(0, 0, block);
}

// Only what decodes stays on disk, so that a bad download is tried again in the next run.
TexturePtr DecodeAndKeep(const std::string& bytes, const std::string& copy, bool isSaved) {
    TexturePtr texture = Sprites::DecodeTexture(bytes);
    std::error_code error;
    if (!texture) {
        Debuger::LogWarning("DownloadOTATexture: {} : not an image", copy);
        // With an error code passed in, a failed removal does not throw. The placeholder is cached
        // like a real picture, so the callback still comes and the name is not fetched again while
        // it stays cached.
        std::filesystem::remove(copy, error);
        return Texture::Create(kPlaceholderSide, kPlaceholderSide);
    }
    // A body of 33,554,432 bytes (32 << 20) is still saved; one byte more and it is used without a
    // copy on disk.
    if (!isSaved && bytes.size() <= kLargestKeptImage) {
        error = WriteFile(copy, bytes);
    }
    if (error) {
        Debuger::LogWarning("DownloadOTATexture: {} : {}", copy, error.message());
    }
    return texture;
}

}  // namespace

std::string OTADownloadManager::DownloadURL() {
    return UserData::Folder() / "FennicRes";
}

void OTADownloadManager::LoadOTATexture(const std::string& url, LoadCallBack loadHandler,
                                        Args args) {
    if (url.empty()) {
        return;
    }
    const std::string name = CommonHelper::GetFileNameWithoutSuffix(url);
    if (!IsUsableName(name)) {
        Debuger::LogWarning("DownloadOTATexture: {} : names no file", url);
    } else if (ResourcesManager::Instance().IsExsitRes(name)) {
        loadHandler(args);
    } else {
        m_OTADownloadHandleQueue.Add(
            DownloadOTATexture(url, std::move(loadHandler), std::move(args)));
    }
}

Routine OTADownloadManager::DownloadOTATexture(std::string url, LoadCallBack loadHandler,
                                               Args args) {
    const std::string name = CommonHelper::GetFileNameWithoutSuffix(url);
    // An earlier job in the queue may have cached the same name since this one was added.
    if (!ResourcesManager::Instance().IsExsitRes(name)) {
        const std::string copy = DownloadURL() + "/" + name;
        std::optional<std::string> bytes = ReadSavedFile(copy, kLargestKeptImage);
        const bool isSaved = bytes.has_value();
        if (!isSaved) {
            HttpRequest request = HttpRequest::Get(url);
            // The request lives in the coroutine's frame, so the reference holds while the routine
            // is suspended.
            co_await WaitUntil([&request] { return request.Poll(); });
            if (request.Failed()) {
                Debuger::LogWarning("DownloadOTATexture: {} : {}", url, request.Error());
                // Nothing has been cached, so a later call with this URL downloads again.
                co_return;
            }
            bytes = request.Body();
        }
        const TexturePtr texture = DecodeAndKeep(*bytes, copy, isSaved);
        // JPEG has no alpha channel, so the texture is made fully opaque.
        if (url.ends_with(".jpg")) {
            MakeOpaque(*texture);
        }
        ResourcesManager::Instance().CacheResources(name, texture);
        co_await NextFrame();
    }
    // A callback that throws must not take the queue down with it.
    Guarded(typeid(OTADownloadManager), [&] { loadHandler(args); });
}

}  // namespace lodestep
