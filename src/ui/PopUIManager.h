// Shows dialogs, floating tips and blocking messages. Every text is a key of the language table or
// a plain text; `langugageArgs` and `replace` fill the content's {0}, {1}... A callback runs after
// its pop-up has hidden itself, so it may open the next one.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"
#include "protocol/Records.h"

namespace lodestep {

// Everything a dialog can show. An empty button text keeps the button's label.
struct DialogData {
    std::string content;
    std::string sureText;
    std::string cancelText;
    CommonObjectDelegate sureCallBack;
    Args sureArgs;
    bool isShowBtnCancel = false;
    CommonObjectDelegate cancelCallBack;
    Args cancelArgs;
    std::vector<CMoneyInfo> listMoney;
    std::vector<CPropInfo> listProp;
    std::optional<std::string> resHead;  // with a head, the title is the speaker's name
    std::string title;

    // The argument layout of the PopDialog event: the fields above, in order.
    Args ToArgs() const;
    static std::optional<DialogData> FromArgs(const Args& args);
};

enum class PopShowType { None = 0, Award_Get = 1 };

struct PopShowData {
    PopShowType ShowType = PopShowType::None;
    Args ObjectDatas;
};

class PopUIManager {
public:
    using Callback = CommonObjectDelegate;
    using MoneyList = std::vector<CMoneyInfo>;
    using PropList = std::vector<CPropInfo>;

    static PopUIManager& Instance();

    // The full form, for designated initialisers.
    void ShowDialog(DialogData dialog, const Args& langugageArgs = {});
    // The sure button alone.
    void ShowDialog(std::string_view content, Callback sureCallBack, const Args& replace = {});
    void ShowDialog(std::string_view content, Callback sureCallBack, Args sureArgs,
                    const Args& replace);
    void ShowDialog(std::string_view content, std::string_view sureText, Callback sureCallBack,
                    Args sureArgs = {}, const Args& replace = {});
    // Sure and cancel. Write nullptr for a callback that is not wanted.
    void ShowDialog(std::string_view content, Callback sureCallBack, Callback cancelCallBack);
    void ShowDialog(std::string_view content, std::nullptr_t, Callback cancelCallBack) {
        ShowDialog(content, Callback(), std::move(cancelCallBack));
    }
    void ShowDialog(std::string_view content, std::string_view sureText,
                    std::string_view cancelText, Callback sureCallBack, Callback cancelCallBack);
    void ShowDialog(std::string_view content, Callback sureCallBack, Args sureArgs,
                    Callback cancelCallBack, Args cancelArgs, const Args& replace = {});

    void ShowAward(std::string_view sureText, MoneyList listMoney, PropList listProp,
                   std::string_view strTitle);
    void ShowAward(std::string_view content, std::string_view sureText, MoneyList listMoney,
                   PropList listProp);

    // A dialog spoken by the character whose sprite in the atlas "Head" is `resHead`.
    void ShowTask(std::string_view content, std::string_view sureText, Callback sureCallBack,
                  MoneyList listMoney, PropList listProp, std::string_view resHead,
                  std::string_view name);
    void ShowTask(std::string_view content, std::string_view sureText, Callback sureCallBack,
                  std::string_view resHead, std::string_view title);

    // A tip that rises and fades.
    void ShowFloat(std::string_view content, const Args& langugageArgs = {});
    // A message that a click anywhere dismisses.
    void ShowMask(std::string_view content, const Args& langugageArgs = {});
    // A message that only its button closes.
    void ShowMode(std::string_view content, Callback sureCallBack, const Args& langugageArgs = {});
    void ShowMode(std::string_view content, Callback sureCallBack, Args args,
                  const Args& langugageArgs);

    // The hold, direct-mask, input and prize pop-ups are not offered: scripts may call these, and
    // nothing is displayed.
    void ShowHold(std::string_view content, const Args& langugageArgs = {});
    void HideHold() {}
    void ShowDirectMask(std::string_view /*content*/) {}
    void ShowInput(std::string_view content, std::string_view Desc, const Args& langugageArgs,
                   int popType, bool isLogin, const Args& descArgs);
    void StartPopShow(std::string_view title, bool canGet, int day, int month,
                      PopShowType popShowType, Args args);
    void ShowNextEffect(std::string_view title, bool canGet, int day, int month);
    void OnShowCurEffect(std::string_view /*title*/, bool /*canGet*/, int /*day*/, int /*month*/) {}
    void PopPrizeShowByAwardStrArray(const Args& /*awardStrArray*/, std::string_view /*title*/,
                                     bool /*canGet*/, int /*day*/, int /*month*/) {}

private:
    std::deque<PopShowData> m_PopShowDataList;
    std::optional<PopShowData> m_CurPopShow;
};

}  // namespace lodestep
