/*
 * Keeps the one dialog object that LocalDialog's static calls go through, created on first use as
 * one that refuses.
 */
#include "tools/editor/state/LocalDialog.h"

namespace lodestep::editor {
namespace {

class NoDialog : public FileDialog {
public:
    bool GetOpenFileName(OpenFileName&) override { return false; }
    bool GetSaveFileName(OpenFileName&) override { return false; }
};

std::unique_ptr<FileDialog>& Slot() {
    static std::unique_ptr<FileDialog> dialog = std::make_unique<NoDialog>();
    return dialog;
}

}  // namespace

void LocalDialog::SetDialog(std::unique_ptr<FileDialog> dialog) {
    // Null puts NoDialog back, so Dialog() has an object to dereference.
    Slot() = dialog ? std::move(dialog) : std::make_unique<NoDialog>();
}

FileDialog& LocalDialog::Dialog() {
    return *Slot();
}

}  // namespace lodestep::editor
