// One panel with two uses: a stage's information before a run, and the result after it.
#pragma once

#include "screens/frontend/world/StageCatalog.h"
#include "ui/IView.h"
#include "ui/widgets/AwardSlots.h"

namespace lodestep {

struct MapDropDesc;
struct NotifyGameBalance;

class GameOverView final : public IView {
public:
    static constexpr ViewId kId = ViewId::GameOverView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override;
    // Return takes the main button: 挑战 on a stage, 返回城镇 on a result.
    bool OnConfirmKey(Key key) override;

private:
    void Init() override;

    void ShowMainStage(bool isCleared);
    void ShowTeamStage();
    void ShowResult(const NotifyGameBalance& balance);

    void SetHeading(bool isStageInfo, const std::string& title, const std::string& buttonLabel);
    // Hides the conditions when there is no row.
    void ShowConditions(const MapDropDesc* row, const StageStars& stars);
    void SetHeight(float height) { GetChild("Img_Bg")->SetHeight(height); }

    void OnBtnEnterClick();
    void OnBtnCloseClick();
    void ReturnLobby();

    AwardSlots m_awards;
    Handle<Node> m_objAward;

    bool m_bIsSelectCheckPoint = true;  // as opposed to a result
    int m_iChapterId = 0;
    eSceneType m_iTog = eSceneType::Common;
    int m_iMapIdx = 0;
};

}  // namespace lodestep
