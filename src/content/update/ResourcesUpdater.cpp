#include "content/update/ResourcesUpdater.h"

#include "content/loading/AssetBundle.h"
#include "content/loading/BundleLibrary.h"
#include "content/update/VersionNumber.h"
#include "core/Debuger.h"
#include "engine/assets/Assets.h"
#include "engine/objects/Time.h"
#include "engine/platform/Compression.h"
#include "engine/platform/Files.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Md5.h"

// A routine here that goes on after raising an event waits a frame first: a listener may have begun
// another phase, and a stopped routine ends at its next wait.

namespace lodestep {
namespace {

constexpr const char* kErrorNames[] = {"ServerRVLError",  "LocalRVLError",  "WriteFileError",
                                       "DeleteFileError", "FileMD5InValid", "NetError"};

std::string ListIn(const std::string& root) {
    return root + "/" + ResourceVersionList::RVL;
}

Wait Completion(HttpRequest& request) {
    return WaitUntil([&request] { return request.Poll(); });
}

// These log why there is no list.
std::optional<ResourceVersionList> ParseList(std::string_view text, const std::string& path) {
    std::optional<ResourceVersionList> list = ResourceVersionList::Parse(text);
    if (!list) {
        Debuger::LogError("{} is malformed", path);
    }
    return list;
}

std::optional<ResourceVersionList> ListFrom(const HttpRequest& request, const std::string& root) {
    if (request.Failed()) {
        Debuger::LogError(request.Error());
        return std::nullopt;
    }
    return ParseList(request.Body(), ListIn(root));
}

bool Succeeded(const std::error_code& error, const std::string& path) {
    if (error) {
        Debuger::LogError("{}: {}", path, error.message());
    }
    return !error;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

bool ResourcesUpdater::CompareVersion(std::string_view versionStr1, std::string_view versionStr2) {
    const std::optional<VersionNumber> first = VersionNumber::Parse(versionStr1);
    const std::optional<VersionNumber> second = VersionNumber::Parse(versionStr2);
    return first && (!second || *first >= *second);
}

std::string ResourcesUpdater::GetMd5(std::string_view bytes) {
    return Md5Hex(bytes);
}

std::string ResourcesUpdater::GetAssetName(const std::string& id, const std::string& path) {
    return VersionAssetData{.ID = id, .Path = path}.Key();
}

void ResourcesUpdater::OnCreate() {
    m_LocalResRootPath = BundleLibrary::Folder();
    m_StreamResRootPath = Assets::Folder() / "StreamingAssets";
}

void ResourcesUpdater::PrepareResource() {
    m_MoveStartTime = Time::RealTime();
    ForgetComparison();
    m_IsMovingRes = true;
    Begin(MoveStreamingAssets());
}

void ResourcesUpdater::CheckUpdater() {
    if (!m_ServerResRootPath) {
        Debuger::LogError("Resources Server Url is null...");
        return;
    }
    ForgetComparison();
    m_IsMovingRes = false;
    Begin(OnUpdateVersionRes());
}

void ResourcesUpdater::StartUpdate() {
    if (!m_UpdateResList.empty()) {
        Begin(UpdateNewRes());
    }
}

void ResourcesUpdater::DeleteDir(const std::string& dir) {
    std::error_code error;
    std::filesystem::remove_all(dir, error);
    if (!Succeeded(error, dir)) {
        SendErrorCode(ErrorState::DeleteFileError);
    }
}

void ResourcesUpdater::Begin(Routine phase) {
    StopRoutines(*this);
    m_UpdatedSize = 0;
    m_UpdatedResNumber = 0;
    StartRoutine(*this, std::move(phase));
}

void ResourcesUpdater::ForgetComparison() {
    m_ServerVersion.clear();
    m_UpdateResList.clear();
    m_CurrentUpdateSize = 0;
    m_UpdateTotalNumber = 0;
}

Routine ResourcesUpdater::MoveStreamingAssets() {
    co_await ParserLocalRVL();
    HttpRequest request = Fetch(ListIn(SourceRoot()));
    co_await Completion(request);
    if (request.Failed()) {  // A game need not ship any of these files.
        MoveResFinished();
        co_return;
    }
    if (const auto packaged = ListFrom(request, SourceRoot())) {
        co_await CompareWithRVL(*packaged);
    } else {
        SendErrorCode(ErrorState::LocalRVLError);
        co_await NextFrame();
    }
    if (m_UpdateResList.empty()) {
        MoveResFinished();
        co_return;
    }
    CheckUpdateEvent.Invoke(ResState::NeedMove);
    co_await NextFrame();
    co_await UpdateNewRes();
}

Routine ResourcesUpdater::OnUpdateVersionRes() {
    co_await ParserLocalRVL();
    HttpRequest request = Fetch(ListIn(SourceRoot()));
    co_await Completion(request);
    const auto served = ListFrom(request, SourceRoot());
    if (!served) {
        SendErrorCode(ErrorState::ServerRVLError);
        co_return;
    }
    co_await CompareWithRVL(*served);
    if (m_UpdateResList.empty()) {
        EndUpdate();
    } else {
        CheckUpdateEvent.Invoke(ResState::NeedUpdate);
    }
}

// A damaged list is reported once and then counts as none, so everything is fetched afresh.
Routine ResourcesUpdater::ParserLocalRVL() {
    const std::string path = ListIn(m_LocalResRootPath);
    if (std::exchange(m_HasReadLocal, true) || !Exists(path)) {
        co_return;
    }
    const std::optional<std::string> text = ReadSavedFile(path, ResourceVersionList::kLargestFile);
    if (auto list = text ? ParseList(*text, path) : std::nullopt) {
        m_Local = std::move(*list);
        co_return;
    }
    SendErrorCode(ErrorState::LocalRVLError);
    co_await NextFrame();
}

// Leaves the update list empty when the local version is not older.
Routine ResourcesUpdater::CompareWithRVL(const ResourceVersionList& compared) {
    m_ServerVersion = compared.m_Version;
    if (CompareVersion(Version(), m_ServerVersion)) {
        co_return;
    }
    co_await DeleteLowVersionRes(compared);
    for (const auto& entry : compared.m_Files) {
        const VersionAssetData* local = m_Local.m_Files.Find(entry.first);
        if (!local || local->Md5 != entry.second.Md5) {
            m_UpdateResList.push_back(entry.second);
            m_CurrentUpdateSize += entry.second.Size;
        }
    }
    m_UpdateTotalNumber = static_cast<int>(m_UpdateResList.size());
}

Routine ResourcesUpdater::DeleteLowVersionRes(const ResourceVersionList& compared) {
    std::vector<VersionAssetData> dropped;
    for (const auto& entry : m_Local.m_Files) {
        if (!compared.m_Files.contains(entry.first)) {
            dropped.push_back(entry.second);
        }
    }
    if (!dropped.empty()) {
        Debuger::Log("Delete low version resources...");
    }
    for (const VersionAssetData& file : dropped) {
        m_Local.m_Files.Remove(file.Key());
        std::error_code error;
        std::filesystem::remove(GetAssetLocalPath(file), error);
        if (!Succeeded(error, GetAssetLocalPath(file))) {
            SendErrorCode(ErrorState::DeleteFileError);
            co_await NextFrame();
        }
    }
}

Routine ResourcesUpdater::UpdateNewRes() {
    Debuger::Log("Start update new resources...");
    for (const VersionAssetData& file : m_UpdateResList) {
        HttpRequest request = Fetch(GetAssetServerPath(file));
        co_await Completion(request);
        if (const std::optional<ErrorState> error = CheckDataValid(file, request)) {
            SendErrorCode(*error);
            co_return;
        }
        if (WriteAssetOnLocal(file, request.Body())) {
            ++m_UpdatedResNumber;
            m_UpdatedSize += file.Size;
            OnUpdatingEvent.Invoke();
        } else {
            SendErrorCode(ErrorState::WriteFileError);
        }
        co_await NextFrame();
    }
    // A file that could not be written has been reported; finishing now would stamp the new
    // version over a copy that lacks it.
    if (m_UpdatedResNumber < m_UpdateTotalNumber) {
        co_return;
    }
    if (m_IsMovingRes) {
        MoveResFinished();
    } else {
        EndUpdate();
    }
}

void ResourcesUpdater::MoveResFinished() {
    Debuger::Log("Move Finished... Total time: {}", Time::RealTime() - m_MoveStartTime);
    m_UpdateResList.clear();
    if (StampVersion(CompareVersion(Version(), m_ServerVersion) ? Version() : m_ServerVersion)) {
        MoveResFinishedEvent.Invoke();
    }
}

void ResourcesUpdater::EndUpdate() {
    m_UpdateResList.clear();
    if (StampVersion(m_ServerVersion)) {
        Destroy();
        CheckUpdateEvent.Invoke(ResState::None);
    }
}

// Only the packaged folder is ever read as files; an address from the network never is.
HttpRequest ResourcesUpdater::Fetch(const std::string& address) const {
    return m_IsMovingRes ? HttpRequest::GetFile(address) : HttpRequest::Get(address);
}

std::string ResourcesUpdater::SourceRoot() const {
    return m_IsMovingRes ? m_StreamResRootPath : m_ServerResRootPath.value();
}

std::string ResourcesUpdater::GetAssetLocalPath(const VersionAssetData& file) const {
    return file.Below(m_LocalResRootPath);
}

std::string ResourcesUpdater::GetAssetServerPath(const VersionAssetData& file) const {
    return file.Below(SourceRoot());
}

std::optional<ErrorState> ResourcesUpdater::CheckDataValid(const VersionAssetData& file,
                                                           const HttpRequest& request) {
    if (request.Failed()) {
        Debuger::LogError(request.Error());
        return ErrorState::NetError;
    }
    if (GetMd5(request.Body()) != file.Md5) {
        return ErrorState::FileMD5InValid;
    }
    return std::nullopt;
}

bool ResourcesUpdater::WriteAssetOnLocal(const VersionAssetData& file, const std::string& bytes) {
    const std::string path = GetAssetLocalPath(file);
    const std::optional<std::string> plain = IsNeedDecompressLZMA ? DecompressLzma(bytes) : bytes;
    if (!plain) {
        Debuger::LogError("{}: damaged LZMA data", path);
        return false;
    }
    if (plain->size() > AssetBundle::kLargestFile) {
        Debuger::LogError("{}: {} bytes, more than the {} a bundle may hold", path, plain->size(),
                          DescribeSize(AssetBundle::kLargestFile));
        return false;
    }
    if (!Succeeded(WriteFile(path, *plain), path)) {
        return false;
    }
    m_Local.m_Files[file.Key()] = file;
    return WriteLocalRVL();
}

bool ResourcesUpdater::WriteLocalRVL() const {
    const std::string path = ListIn(m_LocalResRootPath);
    // An earlier list is always replaced, lest it go on naming files that were deleted.
    if (m_Local.m_Files.empty() && !Exists(path)) {
        return true;
    }
    const std::string text = m_Local.ToXml();
    if (text.size() > ResourceVersionList::kLargestFile) {
        Debuger::LogError("{}: {} bytes, more than the {} the list may hold", path, text.size(),
                          DescribeSize(ResourceVersionList::kLargestFile));
        return false;
    }
    return Succeeded(WriteFile(path, text), path);
}

bool ResourcesUpdater::StampVersion(std::string version) {
    std::swap(m_Local.m_Version, version);
    if (WriteLocalRVL()) {
        return true;
    }
    std::swap(m_Local.m_Version, version);
    SendErrorCode(ErrorState::WriteFileError);
    return false;
}

void ResourcesUpdater::SendErrorCode(ErrorState state) {
    Debuger::LogError(kErrorNames[static_cast<int>(state) - 1]);
    UpdateErrorEvent.Invoke(state);
}

}  // namespace lodestep
