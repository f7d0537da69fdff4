#pragma once

#include "backend/social/ChatMethods.h"
#include "engine/scene/Node.h"

#include <QVariantList>
#include <QVariantMap>

/// The super user's look into the chat: the thread in use (root page) and every thread with the opponent (list
/// page), from which another thread can be chosen. Long thread ids get a three-word nickname that reads the same on
/// every device.
class ChatDebugPopup : public Node {
    Q_OBJECT
    Q_PROPERTY(int currentScreen READ CurrentScreen NOTIFY changed)
    Q_PROPERTY(QVariantMap rootMenu READ RootMenu NOTIFY changed)
    Q_PROPERTY(QVariantList listMenu READ ListMenu NOTIFY changed)
    Q_PROPERTY(bool superUser READ SuperUser CONSTANT)

public:
    static inline const QString _dateFormat = "d MMM - HH:mm:ss";

    /// Fills both pages again.
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void BtnPressSwap();
    /// Makes the chat use the thread of that row of the list page and leaves the chat screen.
    Q_INVOKABLE void BtnPress(int row);

    int CurrentScreen() const { return _currentScreen; }
    const QVariantMap& RootMenu() const { return _rootMenu; }
    const QVariantList& ListMenu() const { return _listMenu; }
    bool SuperUser() const;

    /// Three words of the English list, picked by a generator seeded with the id's low 32 bits.
    static QString _GenerateRandomString(qint64 chatId);
    static QVariantMap SetChatThread(const ChatThread* thread);
    static QVariantMap ItemOf(const ChatThread& thread, qint64 currentThreadId);

signals:
    void changed();

private:
    int _currentScreen = 0;
    QVariantMap _rootMenu;
    QVariantList _listMenu;
    QList<ChatMethods::ThreadPointer> _threads;
};
