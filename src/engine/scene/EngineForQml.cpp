/*
 * Answers QML's questions about texts, pictures, sound and the stage by passing them to the
 * engine's static services. The constructor forwards changes of language and stage height as
 * signals, which make bindings evaluate again. Texts go through one helper that fills their
 * numbered places.
 */
#include "engine/scene/EngineForQml.h"

#include "engine/assets/Pictures.h"
#include "engine/audio/Sound.h"
#include "engine/core/Application.h"
#include "engine/core/Texts.h"
#include "engine/scene/Stage.h"

#include <QtQml/qqml.h>

namespace {

/// The arguments may come from other players, so they are filled in after the markup is read.
QString Filled(QString text, const QVariantList& arguments, bool escape)
{
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString argument = arguments[index].toString();
        // An argument 7 at index 0 replaces each {0}. In styled text a name with an angle bracket
        // would be read as a tag unless escaped.
        text.replace('{' + QString::number(index) + '}', escape ? argument.toHtmlEscaped() : argument);
    }
    return text;
}

// Initialising this constant does the registering, at program start; QML calls the lambda on first
// use and owns the object it returns.
[[maybe_unused]] const int registered = qmlRegisterSingletonType<EngineForQml>(
    "Lettaro", 1, 0, "Engine", [](QQmlEngine*, QJSEngine*) -> QObject* { return new EngineForQml; });

} // namespace

EngineForQml::EngineForQml()
{
    Texts::OnLanguageChanged().Subscribe(this, [this] { emit languageChanged(); });
    QObject::connect(Stage::Root(), &QQuickItem::heightChanged, this, &EngineForQml::stageHeightChanged);
}

QString EngineForQml::Language() const
{
    return Texts::Language();
}

QString EngineForQml::Version() const
{
    return Application::Version();
}

double EngineForQml::StageWidth() const
{
    return Stage::Width;
}

double EngineForQml::StageHeight() const
{
    return Stage::Height();
}

QString EngineForQml::text(const QString& key, const QVariantList& arguments, const QString&)
{
    return Filled(StyledText(Texts::Get(key)), arguments, true);
}

QString EngineForQml::plainText(const QString& key, const QVariantList& arguments, const QString&)
{
    return Filled(WithoutMarkup(Texts::Get(key)), arguments, false);
}

bool EngineForQml::hasText(const QString& key) const
{
    return Texts::Has(key);
}

QUrl EngineForQml::picture(const QString& name) const
{
    if (!Pictures::Exists(name))
        Faults::Report("Missing picture \"" + name + '"');
    // Percent-encoding leaves only ASCII, so reading it as Latin-1 loses nothing, even for an
    // emoji.
    return QUrl("image://picture/" + QString::fromLatin1(QUrl::toPercentEncoding(name)));
}

void EngineForQml::foreseePicture(const QString& name, QSize size) const
{
    Pictures::Foresee(name, size);
}

void EngineForQml::playSound(const QString& name) const
{
    Sound::Play(name);
}
