#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantList>

/// What templates may ask of the engine, as the singleton `Engine`:
///
///     Label { text: Engine.text("play_button", [level], Engine.language) }
///
/// Passing `Engine.language` makes a binding follow a change of language.
class EngineForQml : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)
    Q_PROPERTY(QString version READ Version CONSTANT)
    Q_PROPERTY(double stageWidth READ StageWidth CONSTANT)
    Q_PROPERTY(double stageHeight READ StageHeight NOTIFY stageHeightChanged)

public:
    EngineForQml();

    QString Language() const;
    QString Version() const;
    double StageWidth() const;
    double StageHeight() const;

    /// The text of `key` with its places filled, as styled text. A missing key is a fault.
    Q_INVOKABLE QString text(const QString& key, const QVariantList& arguments = {}, const QString& language = {});
    /// The same without markup, for plain labels and the window title.
    Q_INVOKABLE QString plainText(const QString& key, const QVariantList& arguments = {}, const QString& language = {});
    Q_INVOKABLE bool hasText(const QString& key) const;
    /// "image://picture/NAME" for an emoji or a drawing of content/pictures. A missing one is a fault.
    Q_INVOKABLE QUrl picture(const QString& name) const;
    /// Draws the picture on a worker until a template asks for it at this source size.
    Q_INVOKABLE void foreseePicture(const QString& name, QSize size) const;
    /// Plays a sound effect on the first channel.
    Q_INVOKABLE void playSound(const QString& name) const;

signals:
    void languageChanged();
    void stageHeightChanged();
};
