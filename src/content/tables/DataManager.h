// The game's data tables, loaded a table a frame so that the boot screen keeps drawing.
#pragma once

#include <functional>
#include <string>

#include "content/tables/Tables.h"
#include "engine/base/Handle.h"

namespace lodestep {

class Routine;

class DataManager : public Object, public Tables {
public:
    using FinishCallBack = std::function<void()>;
    using ErrorCallBack = std::function<void(const std::string& message)>;

    DataManager();

    static DataManager& Instance();
    // For tests: the next `Instance()` is a new one with empty tables.
    static void ResetInstance();

    // Starts the load, which reports `ConfigInitProgress`; once loaded, answers at once. A bad
    // table ends the load with a logged error and a call of `onError` in place of `callBack`.
    void InitConfig(FinishCallBack callBack, ErrorCallBack onError = {});
    // The whole load inside this call, without a World or events. Throws `TableError`.
    void LoadAtOnce();
    bool IsInit() const { return m_IsInit; }

    // Abandons a load under way and has the next `InitConfig` load anew. Rows stay until then.
    void Reset();

private:
    Routine LoadInSteps();
    void ReportProgress(size_t step) const;
    bool TryStep(const std::function<void()>& step);
    void Finish();

    bool m_IsInit = false;
    FinishCallBack m_InitFinishCallBack;
    ErrorCallBack m_InitErrorCallBack;
};

}  // namespace lodestep
