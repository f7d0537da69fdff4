/*
 * Backs the debug panel's tabs, chiefly a pager over the player's data. Creation subscribes to the
 * sources of change; an update of the stored state or of experience rebuilds one long text, from
 * which UpdatePage cuts the current page into the view. The other tabs hold a filter flag with its
 * label, work out whether match data can be updated, and copy a stack trace to the clipboard.
 */
#include "debug/DebugTabs.h"

#include "debug/DebugOptions.h"
#include "economy/progression/ProgressionManager.h"
#include "engine/core/Json.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Scenes.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/MvUserStateMethods.h"
#include "playerstate/userstate/UserStateUtil.h"

#include <QClipboard>
#include <QGuiApplication>

QML_TYPE(ProgressionTabController)
QML_TYPE(ActiveMatchTabController)
QML_TYPE(PopupTestTabController)
QML_TYPE(LXConsoleTabController)

namespace {

void Clipboard(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace

void ProgressionTabController::OnCreate()
{
    // The page number is taken as it comes, without the clamping of ShowPage; UpdatePage shows
    // blank text for a page outside the range.
    DebugOptions::OnUserDataPageUpdatedEvent.Subscribe(this, [this](int page) {
        currentPage = page;
        UpdatePage();
    });
    // Serialises the state at the moment of copying rather than reusing userDebugString, so the
    // clipboard gets no head-to-head records or headings.
    DebugOptions::OnmCopyUserDataToClipboardEvent.Subscribe(
        this, [] { Clipboard(QString::fromUtf8(ToJson(*UserStateUtil::Data(), JsonFlag::Indented))); });
    DebugOptions::OnUpdateTranslationEvent.Subscribe(this, [this] { UpdateTranslationText(); });
    if (const auto stored = UserStateUtil::PublicPersistedData())
        stored->OnUpdated.Subscribe(this, [this](const auto&) { RefreshUserStateText(); });
    if (auto* progression = Economy::ProgressionManager::Instance())
        progression->ExpUpdated.Subscribe(this, [this] { RefreshUserStateText(); });
    RefreshUserStateText();
    UpdateTranslationText();
    Populate();
}

void ProgressionTabController::OnDestroy()
{
    // Undoes the subscriptions of OnCreate, whose callbacks capture this. The last two sources can
    // be null, hence the checks.
    DebugOptions::OnUserDataPageUpdatedEvent.Unsubscribe(this);
    DebugOptions::OnmCopyUserDataToClipboardEvent.Unsubscribe(this);
    DebugOptions::OnUpdateTranslationEvent.Unsubscribe(this);
    if (const auto stored = UserStateUtil::PublicPersistedData())
        stored->OnUpdated.Unsubscribe(this);
    if (auto* progression = Economy::ProgressionManager::Existing())
        progression->ExpUpdated.Unsubscribe(this);
}

void ProgressionTabController::RefreshUserStateText()
{
    const auto versus = SaveDataManager::Instance() ? SaveDataManager::Instance()->VersusInfo() : nullptr;
    userDebugString = "---------- User State Data ----------\n" +
                      QString::fromUtf8(ToJson(*UserStateUtil::Data(), JsonFlag::Indented)) +
                      "\n\n---------- Local Save Data ----------\n" +
                      (versus ? QString::fromUtf8(ToJson(*versus, JsonFlag::Indented)) : QString());
    // Back to the first page, since the new text may have fewer pages than the old one.
    currentPage = 0;
    minPage = 0;
    const int lines = int(userDebugString.split('\n').size());
    // Pages count from 0. With 120 lines and 50 per page, 120 / 50 gives 2, and page 2 shows the
    // lines with indices 100 to 119. The check avoids a division by zero.
    maxPage = linesPerPage > 0 ? lines / linesPerPage : 0;
    UpdatePage();
}

void ProgressionTabController::UpdatePage()
{
    const QStringList lines = userDebugString.split('\n');
    QString shown;
    for (int i = currentPage * linesPerPage; i < (currentPage + 1) * linesPerPage && i < lines.size(); ++i)
        if (i >= 0)
            shown += lines[i] + "\n";
    userStateText->setProperty("text", shown);
}

void ProgressionTabController::ShowPage(int page)
{
    currentPage = std::clamp(page, minPage, maxPage);
    UpdatePage();
}

void ProgressionTabController::UpdateTranslationText()
{
    // The game's texts are one English table in its content, read for every language.
    translationText->setProperty("text",
                                 "Sheet name: content/texts\r\nSheet key: " + Texts::Language() + "\r\n" +
                                     "shop_card_stacks_title translation: " + Translate("shop_card_stacks_title"));
}

void ProgressionTabController::Populate()
{
    // Each block moves behind the last sibling in turn: under a shared parent, the order
    // translation, progression, option becomes option, translation, progression. A block that is
    // already last is skipped, as an item cannot be stacked after itself.
    for (QQuickItem* block : {translationTextDebug.data(), progressionTextDebug.data()})
        if (block && block->parentItem()) {
            const auto siblings = block->parentItem()->childItems();
            if (!siblings.isEmpty() && siblings.last() != block)
                block->stackAfter(siblings.last());
        }
}

void ProgressionTabController::ReadUserStateData()
{
    if (!UserStateUtil::UserStatesSet())
        return;
    if (MvUserStateMethods* module = UserStateUtil::Module())
        module->RequestReadUserStates(false);
}

void ProgressionTabController::WriteUserStateData()
{
    if (!UserStateUtil::UserStatesSet())
        return;
    UserStateUtil::WriteDataToServer(UserStateUtil::Data());
}

void ActiveMatchTabController::ToggleFilter()
{
    filterFinished = !filterFinished;
    // The label names the filter now in force, not the one the next press would bring.
    filterText->setProperty("text", filterFinished ? "Filter: Finished" : "Filter: None");
}

void ActiveMatchTabController::OnEnable()
{
    // Works out the flag on enabling, so that it does not have to wait for a scene change.
    OnSceneChanged(Scenes::ActiveName());
}

void ActiveMatchTabController::OnSceneChanged(const QString& scene)
{
    // Recomputed in full on each call, so leaving the scene clears it; a backend that appears
    // later is noticed only at the next call.
    canUpdateData = scene == "Default" && MvBackend::getInstance() != nullptr;
}

void LXConsoleTabController::CopySelectedLog()
{
    Clipboard(StackTraceText->property("text").toString());
}
