// Brings the local copy of the downloadable resources up to date, in two phases: first from the
// files shipped with the game (the move), then from the resource server (the update).
#pragma once

#include <vector>

#include "content/update/ResourceVersionList.h"
#include "engine/base/Signal.h"
#include "engine/objects/Component.h"
#include "engine/objects/Routine.h"

namespace lodestep {

class HttpRequest;

enum class ResState { None = 0, NeedMove = 1, NeedUpdate = 2 };

enum class ErrorState {
    ServerRVLError = 1,
    LocalRVLError = 2,
    WriteFileError = 3,
    DeleteFileError = 4,
    FileMD5InValid = 5,
    NetError = 6,
};

// The local version advances only once every file is in place, so whatever fails or is interrupted
// is tried again. Starting a phase, also from a listener, abandons the one under way.
class ResourcesUpdater : public Component {
public:
    // Whether the first version is at least the second. Empty text is older than any version.
    static bool CompareVersion(std::string_view versionStr1, std::string_view versionStr2);
    static std::string GetMd5(std::string_view bytes);
    static std::string GetAssetName(const std::string& id, const std::string& path);

    void OnCreate() override;

    void SetResServerUrl(std::string url) { m_ServerResRootPath = std::move(url); }
    // The move. Ends in MoveResFinishedEvent unless a file fails.
    void PrepareResource();
    // Compares with the server. Ends in CheckUpdateEvent or ServerRVLError.
    void CheckUpdater();
    // After NeedUpdate: fetches the files. Ends in CheckUpdateEvent(None) unless one fails.
    void StartUpdate();
    void DeleteDir(const std::string& dir);

    const std::string& Version() const { return m_Local.m_Version; }
    int64_t UpdatedSize() const { return m_UpdatedSize; }
    int64_t UpdateTotalSize() const { return m_CurrentUpdateSize; }
    int UpdatedNumber() const { return m_UpdatedResNumber; }
    int UpdateTotalNumber() const { return m_UpdateTotalNumber; }

    bool IsNeedDecompressLZMA = false;

    Signal<> MoveResFinishedEvent;
    // After None the component removes itself.
    Signal<ResState> CheckUpdateEvent;
    Signal<ErrorState> UpdateErrorEvent;
    // One more file is done.
    Signal<> OnUpdatingEvent;

private:
    void Begin(Routine phase);
    void ForgetComparison();

    Routine MoveStreamingAssets();
    Routine OnUpdateVersionRes();
    Routine ParserLocalRVL();
    // The list lives in the routine that awaits these two.
    Routine CompareWithRVL(const ResourceVersionList& compared);
    Routine DeleteLowVersionRes(const ResourceVersionList& compared);
    Routine UpdateNewRes();
    void MoveResFinished();
    void EndUpdate();

    HttpRequest Fetch(const std::string& address) const;
    std::string SourceRoot() const;
    std::string GetAssetLocalPath(const VersionAssetData& file) const;
    std::string GetAssetServerPath(const VersionAssetData& file) const;
    static std::optional<ErrorState> CheckDataValid(const VersionAssetData& file,
                                                    const HttpRequest& request);
    bool WriteAssetOnLocal(const VersionAssetData& file, const std::string& bytes);
    bool WriteLocalRVL() const;
    bool StampVersion(std::string version);
    void SendErrorCode(ErrorState state);

    std::string m_LocalResRootPath;
    std::string m_StreamResRootPath;
    std::optional<std::string> m_ServerResRootPath;

    ResourceVersionList m_Local;
    bool m_HasReadLocal = false;
    // Of the list compared against: the packaged one while moving, else the server's.
    std::string m_ServerVersion;
    std::vector<VersionAssetData> m_UpdateResList;
    bool m_IsMovingRes = false;
    float m_MoveStartTime = 0.0f;

    int64_t m_CurrentUpdateSize = 0;
    int64_t m_UpdatedSize = 0;
    int m_UpdateTotalNumber = 0;
    int m_UpdatedResNumber = 0;
};

}  // namespace lodestep
