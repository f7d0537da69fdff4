#include "match/scene/Controller.h"

#include "engine/scene/QmlType.h"

QML_TYPE(MatchMain::Controller, "MatchSceneController")

namespace MatchMain {

namespace {
QPointer<Controller> _instance;
}

Controller::Controller(QQuickItem* parent) : Node(parent)
{
    _instance = this;
}
Controller::~Controller() = default;
void Controller::OnCreate() {}
void Controller::OnEnable() {}
void Controller::OnStart() {}
void Controller::OnUpdate() {}
void Controller::OnPause(bool /*paused*/) {}
void Controller::OnQuit() {}
void Controller::OnDestroy() {}

Controller* Controller::getInstance()
{
    return _instance;
}
bool Controller::SettingsMenuOpen() const
{
    return false;
}
bool Controller::DualSwapAndHintsAvailable() const
{
    return false;
}
void Controller::IntroAnimComplete() {}
void Controller::RoundIntroAnimComplete() {}
void Controller::Setup() {}
void Controller::SetupColours() {}
void Controller::BeginNewMatch() {}
void Controller::PopulatePreviousScores(const MatchReport& /*report*/, const std::shared_ptr<MvRoom>& /*room*/) {}
void Controller::PopulatePreviousHints(const MatchReport& /*report*/) {}
bool Controller::AddPreviousScores(int /*playerNum*/, int /*roundsToShow*/, const QList<RoundData>& /*rounds*/)
{
    return false;
}
void Controller::TestInitialState() {}
void Controller::TestReady() {}
void Controller::TestDrawTiles() {}
void Controller::BeginRound() {}
void Controller::ResetRound() {}
void Controller::StartMyMove() {}
void Controller::RoundComplete() {}
bool Controller::AreAllRoundsPlayed(const MatchConfiguration& /*config*/, const MatchReport& /*report*/)
{
    return false;
}
void Controller::UpdateMatchTimes() {}
void Controller::AppReconnected() {}
void Controller::DrawTiles() {}
void Controller::TrayTilesAnimationComplete() {}
void Controller::TrayTileClick(TileData* /*tile*/) {}
void Controller::RackTileClick(TileData* /*tile*/) {}
void Controller::DragBegin() {}
void Controller::DragEnterRack(TileData* /*tile*/) {}
void Controller::DragExitRack(TileData* /*tile*/) {}
void Controller::DragComplete(const QList<TileData*>& /*newTileDataOrder*/) {}
void Controller::CurrentRackOrderChange(const QList<TileData*>& /*newTileDataOrder*/) {}
void Controller::UpdateActiveScoreCard() {}
void Controller::Shuffle() {}
void Controller::Clear() {}
void Controller::SwapClick() {}
void Controller::BonusSwapClick(int /*cost*/) {}
void Controller::BonusHintClick(int /*cost*/) {}
void Controller::ValidateNeverpayerSettings(bool /*justArrivedMatchMain*/) {}
void Controller::OnServerOffsetUpdated() {}
void Controller::DiamondWalletUpdated(const std::shared_ptr<WalletPersistedData>& /*wallet*/) {}
void Controller::AddGemsClick() {}
void Controller::PopupPurchaseComplete() {}
void Controller::AddHintToMatchReport(const QString& /*word*/, int /*row*/, int /*revealCount*/) {}
void Controller::ClearDuplicateHints(const QString& /*playedWord*/) {}
void Controller::CheckStartMakeWordsHintSequence() {}
void Controller::CheckStartSubmitWordHintSequence() {}
void Controller::StopHintSequences() {}
void Controller::ScoreLineClick(ScoreLineData* /*scoreLine*/) {}
void Controller::SkipThisRound() {}
void Controller::SkipThisRoundClicked() {}
void Controller::SubmitOurWord(ScoreLineData* /*scoreLine*/, const QString& /*currentWord*/) {}
void Controller::AddRoundToMatchReport(int /*playerNum*/, const QString& /*word*/, int /*row*/, int /*tilesDrawn*/,
                                       int /*score*/)
{
}
void Controller::UpdateMatchTotalScore(int /*playerNum*/) {}
void Controller::ResumeAnimations(int /*popupType*/) {}
void Controller::SendGameRoundData() {}
void Controller::PointBlockLandCallback() {}
void Controller::PlayerBonusAnimCallback() {}
void Controller::BackendRefreshed() {}
void Controller::AbandonMatch() {}
void Controller::StartOpponentsMove() {}
void Controller::PlayBotMove() {}
void Controller::SubmitTheirWord(ScoreLineData* /*scoreLine*/, const QString& /*currentWord*/) {}
void Controller::OpponentBonusAnimCallback() {}
void Controller::GameOver() {}
void Controller::FinishMatchReport() {}
void Controller::SaveEventCompletion(bool /*wonGame*/) {}
void Controller::SendGameFinishedAnalytics(const std::shared_ptr<MvRoom>& /*room*/) {}
void Controller::ShowOutro() {}
void Controller::ScoreSubmissionComplete() {}
void Controller::ResultsButtonClick() {}
void Controller::HomeButtonClick() {}
void Controller::AutoWinEventMatch() {}
void Controller::ResignClicked(bool /*alsoReport*/) {}
void Controller::ResignComplete() {}
void Controller::ResignResponseRecevied(const std::shared_ptr<MvRoom>& /*finalRoom*/) {}
void Controller::AbortAnimationsAndResetScorecard() {}
void Controller::ReturnToHomeScreen() {}
void Controller::MenuClick() {}
void Controller::MenuOverlayClick() {}
void Controller::BackButtonClick() {}
bool Controller::BackButtonAllowed() const
{
    return false;
}
void Controller::PlayerStatsClicked() {}
void Controller::OpponentStatsClicked() {}
void Controller::OpponentStatsClicked(const std::shared_ptr<IDisplayUser>& /*user*/) {}
void Controller::ShowStats(bool /*isMe*/) {}
void Controller::ShowStats(const std::shared_ptr<IDisplayUser>& /*user*/) {}
void Controller::ScoreCardDrag() {}

} // namespace MatchMain
