// The parameter block of a desktop file dialog, and the dialog calls behind an interface. This
// system has no such dialog: the calls answer false, and no tool of the editor makes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace lodestep::editor {

struct OpenFileName {
    int structSize = 0;
    void* dlgOwner = nullptr;
    void* instance = nullptr;
    std::string filter;
    std::string customFilter;
    int maxCustFilter = 0;
    int filterIndex = 0;
    std::string file;
    int maxFile = 0;
    std::string fileTitle;
    int maxFileTitle = 0;
    std::string initialDir;
    std::string title;
    int flags = 0;
    int16_t fileOffset = 0;
    int16_t fileExtension = 0;
    std::string defExt;
    void* custData = nullptr;
    void* hook = nullptr;
    std::string templateName;
    void* reservedPtr = nullptr;
    int reservedInt = 0;
    int flagsEx = 0;
};

// Whether the user confirmed a file.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    virtual bool GetOpenFileName(OpenFileName& ofn) = 0;
    virtual bool GetSaveFileName(OpenFileName& ofn) = 0;
};

class LocalDialog {
public:
    static bool GetOpenFileName(OpenFileName& ofn) { return Dialog().GetOpenFileName(ofn); }
    static bool GetSaveFileName(OpenFileName& ofn) { return Dialog().GetSaveFileName(ofn); }
    static bool GetOFN(OpenFileName& ofn) { return GetOpenFileName(ofn); }
    static bool GetSFN(OpenFileName& ofn) { return GetSaveFileName(ofn); }

    // A platform that has a dialog sets its own.
    static void SetDialog(std::unique_ptr<FileDialog> dialog);

private:
    static FileDialog& Dialog();
};

}  // namespace lodestep::editor
