#pragma once

#include "connector/wire/records/user/ReportContext.h"
#include "engine/scene/Node.h"

#include <QPointer>

#include <optional>

/// In place of the conversation while the opponent is blocked: unblock, or leave the chat.
class ChatBlockManager : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* chatParentArea MEMBER _chatParentArea REQUIRED)
    Q_PROPERTY(bool blocked READ Blocked NOTIFY blockedChanged)

public:
    /// The current match's opponent is among the stored player's blocked users.
    static bool IsOpponentBlocked();
    void SetBlockStatus(bool blocked);
    void CheckBlockStatus() { SetBlockStatus(IsOpponentBlocked()); }
    bool Blocked() const { return _blocked; }

    Q_INVOKABLE void UnblockPressed();
    Q_INVOKABLE void ClosePressed();

signals:
    void blockedChanged();

private:
    QPointer<QQuickItem> _chatParentArea;
    bool _blocked = false;
};

/// The thanks after a report.
class ReportCompletePopup : public Node {
    Q_OBJECT

public:
    Q_INVOKABLE void Dismiss() { setVisible(false); }
};

/// Why the opponent is reported, with a free text for any other reason. A report blocks them too.
class ReportPlayerMenu : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* reasonForReport MEMBER _reasonForReport REQUIRED)
    Q_PROPERTY(ReportCompletePopup* reportCompletePopup MEMBER _reportCompletePopup REQUIRED)
    Q_PROPERTY(int reason READ Reason NOTIFY reasonChanged)

public:
    static inline const int _chatAbuseReason = 0;
    static inline const int _offensiveUsernameReason = 1;
    static inline const int _offensiveProfileImageReason = 2;
    static inline const int _otherReason = 3;

    /// What the server is told for a reason of the selector; none for one it does not have.
    static std::optional<ReportContext> ContextFor(int reason, const QString& text, qint64 threadId);

    Q_INVOKABLE void OpenMenu();
    Q_INVOKABLE void CloseButtonPressed();
    Q_INVOKABLE void DropdownChanged(int value);
    Q_INVOKABLE void ReportButtonPressed();
    int Reason() const { return _reason; }

signals:
    void reasonChanged();

private:
    QPointer<QQuickItem> _reasonForReport;
    QPointer<ReportCompletePopup> _reportCompletePopup;
    int _reason = _chatAbuseReason;
};

/// The chat's options: block the opponent, or report them.
class ChatOptionsMenu : public Node {
    Q_OBJECT
    Q_PROPERTY(ReportPlayerMenu* reportMenu MEMBER _reportMenu REQUIRED)

public:
    Q_INVOKABLE void BtnPressOpen();
    Q_INVOKABLE void BtnPressClose();
    Q_INVOKABLE void BtnPressBlock();
    Q_INVOKABLE void BtnPressReport();

private:
    QPointer<ReportPlayerMenu> _reportMenu;
};
