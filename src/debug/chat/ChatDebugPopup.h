#pragma once

#include "backend/social/ChatMethods.h"
#include "engine/scene/Node.h"

#include <QPointer>

class ChatDebugPopup;
class QQmlComponent;

/// Three words of the English list, picked by a generator seeded with the id's low 32 bits: the nickname that tells
/// long thread ids apart and reads the same on every device.
QString _GenerateRandomString(qint64 chatId);

/// The thread in use: id, type, nickname, messages, first and last message time, participants.
class DebugChatRootMenu : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* randomWordsText MEMBER _randomWordsText REQUIRED)
    Q_PROPERTY(QQuickItem* chatIDText MEMBER _chatIDText REQUIRED)
    Q_PROPERTY(QQuickItem* chatTypeText MEMBER _chatTypeText REQUIRED)
    Q_PROPERTY(QQuickItem* messageCountText MEMBER _messageCountText REQUIRED)
    Q_PROPERTY(QQuickItem* firstMessageDateText MEMBER _firstMessageDateText REQUIRED)
    Q_PROPERTY(QQuickItem* lastMessageDateText MEMBER _lastMessageDateText REQUIRED)
    Q_PROPERTY(QQuickItem* participantsText MEMBER _participantsText REQUIRED)

public:
    static inline const QString _dateFormat = "d MMM - HH:mm:ss";

    void SetChatThread(const ChatThread* thread);
    void Reset();
    /// A field's text, by its name without the underscore.
    QString Field(const char* name) const;

private:
    QPointer<QQuickItem> _randomWordsText, _chatIDText, _chatTypeText, _messageCountText;
    QPointer<QQuickItem> _firstMessageDateText, _lastMessageDateText, _participantsText;
};

/// One thread with the opponent; a tap makes the chat use it.
class DebugChatItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* roomTypeBox MEMBER _roomTypeBox REQUIRED)
    Q_PROPERTY(QQuickItem* itemBg MEMBER _itemBg REQUIRED)
    Q_PROPERTY(QQuickItem* roomTypeText MEMBER _roomTypeText REQUIRED)
    Q_PROPERTY(QQuickItem* randomWordsText MEMBER _randomWordsText REQUIRED)
    Q_PROPERTY(QQuickItem* chatIdText MEMBER _chatIdText REQUIRED)
    Q_PROPERTY(QQuickItem* msgCountText MEMBER _msgCountText REQUIRED)

public:
    void SetChatThread(ChatMethods::ThreadPointer thread);
    Q_INVOKABLE void BtnPress();
    bool Highlighted() const;
    QString IdText() const;

private:
    QPointer<QQuickItem> _roomTypeBox, _itemBg, _roomTypeText, _randomWordsText, _chatIdText, _msgCountText;
    ChatMethods::ThreadPointer _chatThread;
};

/// Every thread that includes the opponent, the one in use highlighted.
class DebugChatListMenu : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* listItemPrefab MEMBER _listItemPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* listParent MEMBER _listParent REQUIRED)

public:
    void InstantiateList(qint64 opponentId);
    QList<DebugChatItem*> Items() const;

private:
    QPointer<QQmlComponent> _listItemPrefab;
    QPointer<QQuickItem> _listParent;
};

/// The debug popup's two pages.
class ChatDebugPopup : public Node {
    Q_OBJECT
    Q_PROPERTY(DebugChatRootMenu* rootMenu MEMBER _rootMenu REQUIRED)
    Q_PROPERTY(DebugChatListMenu* listMenu MEMBER _listMenu REQUIRED)
    Q_PROPERTY(int currentScreen READ CurrentScreen NOTIFY changed)

public:
    /// Fills both pages.
    void Fill();
    Q_INVOKABLE void BtnPressSwap();
    int CurrentScreen() const { return currentScreen; }
    DebugChatRootMenu* RootMenu() const { return _rootMenu; }
    DebugChatListMenu* ListMenu() const { return _listMenu; }

signals:
    void changed();

protected:
    void OnStart() override { Fill(); }

private:
    QPointer<DebugChatRootMenu> _rootMenu;
    QPointer<DebugChatListMenu> _listMenu;
    int currentScreen = 0;
};

/// The chat screen's debug button, for super users only.
class ChatDebugButton : public Node {
    Q_OBJECT
    Q_PROPERTY(ChatDebugPopup* popup MEMBER _popup REQUIRED)
    Q_PROPERTY(QQuickItem* rect MEMBER _rect REQUIRED)

public:
    Q_INVOKABLE void ButtonPress();

protected:
    void OnEnable() override;

private:
    QPointer<ChatDebugPopup> _popup;
    QPointer<QQuickItem> _rect;
    bool _mirrored = false;
};
