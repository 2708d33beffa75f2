/*
 * Sends dialogs, tips and messages to their pop-up views as logic events. The dialog, award and
 * task overloads all end in the full ShowDialog, which looks up the texts and packs a DialogData
 * into a positional list with ToArgs; FromArgs reads the same positions back. Tips, masks and mode
 * messages skip DialogData and send a short list that starts with the finished text. Callers hand
 * over language keys, because the lookup happens here just before sending. The prize queue is
 * separate state that only StartPopShow and ShowNextEffect touch.
 */
#include "ui/PopUIManager.h"

#include "ui/GUIManager.h"
#include "ui/UIHelper.h"
#include "ui/popups/DialogPopView.h"
#include "ui/popups/FloatPopView.h"
#include "ui/popups/MessagePopViews.h"

namespace lodestep {
namespace {

using std::string;
using UIHelper::GetLanguageText;

// Both are language keys, not labels. They stay untranslated until the full ShowDialog looks them
// up.
constexpr const char* kSureKey = "SureChange";
constexpr const char* kCancelKey = "CancelChange";
// A plain text rather than a key. It passes through the same lookup as the other titles, which
// gives back a text that the table lacks.
constexpr const char* kAwardTitle = "奖励";

// Copies the list out of an event argument. An entry that yields no vector of this record type
// becomes an empty list, so a dialog without rewards needs no special case.
template <class Record>
std::vector<Record> ListIn(const Value& value) {
    const auto* list = value.Get<std::vector<Record>>();
    return list != nullptr ? *list : std::vector<Record>();
}

}  // namespace

// The order is a contract with FromArgs, which reads by index. Each callback's arguments are
// wrapped in one Value so that they fill a single entry (4 and 7); spread out, they would shift
// everything after them. An absent head becomes an empty Value, which keeps the title at 11.
Args DialogData::ToArgs() const {
    return {content,
            sureText,
            cancelText,
            sureCallBack,
            Value(sureArgs),
            isShowBtnCancel,
            cancelCallBack,
            Value(cancelArgs),
            listMoney,
            listProp,
            resHead ? Value(*resHead) : Value(),
            title};
}

// The reverse of ToArgs. A list that is too short gives no dialog at all rather than a half-filled
// one, and entries beyond the twelfth are ignored.
std::optional<DialogData> DialogData::FromArgs(const Args& args) {
    // Must change together with ToArgs: a field added there needs a higher count and a new index
    // below.
    constexpr size_t kEntryCount = 12;
    if (args.size() < kEntryCount) {
        return std::nullopt;
    }
    // A null entry 5 shows the cancel button, although the field's own default is false. That
    // matters only for lists built by hand, since ToArgs writes a bool there.
    return DialogData{
        .content = args[0].Text(),
        .sureText = args[1].Text(),
        .cancelText = args[2].Text(),
        .sureCallBack = args[3].Callback(),
        .sureArgs = args[4].List(),
        .isShowBtnCancel = args[5].IsNull() || args[5].Bool(),
        .cancelCallBack = args[6].Callback(),
        .cancelArgs = args[7].List(),
        .listMoney = ListIn<CMoneyInfo>(args[8]),
        .listProp = ListIn<CPropInfo>(args[9]),
        .resHead = args[10].IsNull() ? std::nullopt : std::optional(args[10].Text()),
        .title = args[11].Text(),
    };
}

PopUIManager& PopUIManager::Instance() {
    // Built on the first call and shared by all callers afterwards, so there is one prize queue
    // for the whole program.
    static PopUIManager instance;
    return instance;
}

// Takes the dialog by value, so the keys can be overwritten with their texts without touching the
// caller's data. Only the content receives `langugageArgs`; a {0} in a button text or a title
// stays as written.
void PopUIManager::ShowDialog(DialogData dialog, const Args& langugageArgs) {
    dialog.content = GetLanguageText(dialog.content, langugageArgs);
    dialog.sureText = GetLanguageText(dialog.sureText);
    dialog.cancelText = GetLanguageText(dialog.cancelText);
    dialog.title = GetLanguageText(dialog.title);
    // ToArgs copies the texts, so the lookups above have to be done by now.
    SendLogicEventForce<DialogPopView>(LogicEventType::PopDialog, dialog.ToArgs());
}

void PopUIManager::ShowDialog(std::string_view content, Callback sureCallBack,
                              const Args& replace) {
    // The empty Args holds the place of the callback's arguments. Without it `replace` would land
    // there and the content's placeholders would stay unfilled.
    ShowDialog(content, kSureKey, std::move(sureCallBack), Args(), replace);
}

// `replace` has no default in this form. A call with a single list therefore picks the overload
// above and fills the content with it; to give the callback arguments, pass both lists.
void PopUIManager::ShowDialog(std::string_view content, Callback sureCallBack, Args sureArgs,
                              const Args& replace) {
    ShowDialog(content, kSureKey, std::move(sureCallBack), std::move(sureArgs), replace);
}

void PopUIManager::ShowDialog(std::string_view content, std::string_view sureText,
                              Callback sureCallBack, Args sureArgs, const Args& replace) {
    // Designators have to follow the declaration order of DialogData. Fields left out keep their
    // defaults, so here the cancel button stays hidden.
    ShowDialog({.content = string(content),
                .sureText = string(sureText),
                .sureCallBack = std::move(sureCallBack),
                .sureArgs = std::move(sureArgs)},
               replace);
}

// A second callback, even an empty one, is what selects the two-button form.
void PopUIManager::ShowDialog(std::string_view content, Callback sureCallBack,
                              Callback cancelCallBack) {
    ShowDialog(content, kSureKey, kCancelKey, std::move(sureCallBack), std::move(cancelCallBack));
}

void PopUIManager::ShowDialog(std::string_view content, std::string_view sureText,
                              std::string_view cancelText, Callback sureCallBack,
                              Callback cancelCallBack) {
    // The cancel button must be switched on explicitly, because its default is off. No placeholder
    // values are passed, so braces in the content are kept as they are.
    ShowDialog({.content = string(content),
                .sureText = string(sureText),
                .cancelText = string(cancelText),
                .sureCallBack = std::move(sureCallBack),
                .isShowBtnCancel = true,
                .cancelCallBack = std::move(cancelCallBack)});
}

// The one short form that also carries arguments for the cancel callback. Each list travels with
// its own callback, and `replace` goes to the content alone.
void PopUIManager::ShowDialog(std::string_view content, Callback sureCallBack, Args sureArgs,
                              Callback cancelCallBack, Args cancelArgs, const Args& replace) {
    ShowDialog({.content = string(content),
                .sureText = kSureKey,
                .cancelText = kCancelKey,
                .sureCallBack = std::move(sureCallBack),
                .sureArgs = std::move(sureArgs),
                .isShowBtnCancel = true,
                .cancelCallBack = std::move(cancelCallBack),
                .cancelArgs = std::move(cancelArgs)},
               replace);
}

// The place of the second string tells the two ShowAward forms apart: after the lists it is the
// title, before them it is the button text. This form leaves the content empty and sets no
// callback.
void PopUIManager::ShowAward(std::string_view sureText, MoneyList listMoney, PropList listProp,
                             std::string_view strTitle) {
    ShowDialog({.sureText = string(sureText),
                .listMoney = std::move(listMoney),
                .listProp = std::move(listProp),
                .title = string(strTitle)});
}

void PopUIManager::ShowAward(std::string_view content, std::string_view sureText,
                             MoneyList listMoney, PropList listProp) {
    ShowDialog({.content = string(content),
                .sureText = string(sureText),
                .listMoney = std::move(listMoney),
                .listProp = std::move(listProp),
                .title = kAwardTitle});
}

// `resHead` is set even when the given text is empty, so a dialog from here always counts as
// having a head, and `name` fills the title.
void PopUIManager::ShowTask(std::string_view content, std::string_view sureText,
                            Callback sureCallBack, MoneyList listMoney, PropList listProp,
                            std::string_view resHead, std::string_view name) {
    ShowDialog({.content = string(content),
                .sureText = string(sureText),
                .sureCallBack = std::move(sureCallBack),
                .listMoney = std::move(listMoney),
                .listProp = std::move(listProp),
                .resHead = string(resHead),
                .title = string(name)});
}

void PopUIManager::ShowTask(std::string_view content, std::string_view sureText,
                            Callback sureCallBack, std::string_view resHead,
                            std::string_view title) {
    // The two empty braces become empty reward lists, and the seven arguments select the overload
    // above.
    ShowTask(content, sureText, std::move(sureCallBack), {}, {}, resHead, title);
}

void PopUIManager::ShowFloat(std::string_view content, const Args& langugageArgs) {
    // The list has one entry, the finished text, so the receiver has no lookup left to do.
    SendLogicEventForce<FloatPopView>(LogicEventType::PopFloat,
                                      {GetLanguageText(content, langugageArgs)});
}

void PopUIManager::ShowMask(std::string_view content, const Args& langugageArgs) {
    SendLogicEventForce<MaskPopView>(LogicEventType::PopMask,
                                     {GetLanguageText(content, langugageArgs)});
}

void PopUIManager::ShowMode(std::string_view content, Callback sureCallBack,
                            const Args& langugageArgs) {
    // As in ShowDialog, the empty Args keeps `langugageArgs` out of the callback's arguments.
    ShowMode(content, std::move(sureCallBack), Args(), langugageArgs);
}

void PopUIManager::ShowMode(std::string_view content, Callback sureCallBack, Args args,
                            const Args& langugageArgs) {
    // Entry 0 is the text, 1 the callback and 2 its arguments, nested as one Value so that the
    // list has three entries whatever their number.
    SendLogicEventForce<ModePopView>(
        LogicEventType::PopMode,
        {GetLanguageText(content, langugageArgs), std::move(sureCallBack), Value(std::move(args))});
}

void PopUIManager::ShowHold(std::string_view content, const Args& langugageArgs) {
    GetLanguageText(content, langugageArgs);
}

void PopUIManager::ShowInput(std::string_view content, std::string_view Desc,
                             const Args& langugageArgs, int /*popType*/, bool /*isLogin*/,
                             const Args& descArgs) {
    GetLanguageText(content, langugageArgs);
    GetLanguageText(Desc, descArgs);
}

// Appends first and advances at once, so with an empty queue the new entry becomes the current one
// within this call.
void PopUIManager::StartPopShow(std::string_view title, bool canGet, int day, int month,
                                PopShowType popShowType, Args args) {
    m_PopShowDataList.push_back({popShowType, std::move(args)});
    ShowNextEffect(title, canGet, day, month);
}

void PopUIManager::ShowNextEffect(std::string_view /*title*/, bool /*canGet*/, int /*day*/,
                                  int /*month*/) {
    // Cleared before the queue is checked, so an empty queue leaves no current entry instead of
    // the previous one.
    m_CurPopShow.reset();
    if (!m_PopShowDataList.empty()) {
        m_CurPopShow = std::move(m_PopShowDataList.front());
        m_PopShowDataList.pop_front();
    }
}

}  // namespace lodestep
