/*
 * Holds a text key and a finished label for each of four bonus kinds; a template may set the keys,
 * and OnCreate turns them into the labels.
 */
#pragma once

#include "engine/scene/Node.h"

/// Labels the four bonus squares in a tip.
class MultiplierTip : public Node {
    Q_OBJECT
    Q_PROPERTY(QString dlLocalisation MEMBER _dlLocalisation)
    Q_PROPERTY(QString tlLocalisation MEMBER _tlLocalisation)
    Q_PROPERTY(QString dwLocalisation MEMBER _dwLocalisation)
    Q_PROPERTY(QString twLocalisation MEMBER _twLocalisation)
    Q_PROPERTY(QString dlText READ DlText NOTIFY changed)
    Q_PROPERTY(QString tlText READ TlText NOTIFY changed)
    Q_PROPERTY(QString dwText READ DwText NOTIFY changed)
    Q_PROPERTY(QString twText READ TwText NOTIFY changed)

public:
    explicit MultiplierTip(QQuickItem* parent = nullptr) : Node(parent) {}

    QString DlText() const { return _dlText; }
    QString TlText() const { return _tlText; }
    QString DwText() const { return _dwText; }
    QString TwText() const { return _twText; }

signals:
    // One signal serves all four labels, since they are written together.
    void changed();

protected:
    void OnCreate() override;

private:
    // These defaults hold unless a template sets other keys. A key changed after OnCreate leaves
    // its label as it was.
    QString _dlLocalisation = "double_letter";
    QString _tlLocalisation = "triple_letter";
    QString _dwLocalisation = "double_word";
    QString _twLocalisation = "triple_word";
    QString _dlText;
    QString _tlText;
    QString _dwText;
    QString _twText;
};
