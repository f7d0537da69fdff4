#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QQmlEngine;

/// A picture is named by a text: a colour emoji such as "🦊", or a drawing such as "chests/gold" for
/// content/pictures/chests/gold.svg.
namespace Pictures {

bool Exists(const QString& name);
/// Fitted into `size`. A missing picture is a fault, and gives an empty image. Any thread may draw.
QImage Render(const QString& name, QSize size);

/// Draws on a worker, ahead of their first showing, the emoji that these tables of content/ name anywhere (such as
/// "properties/ProgressionRewardTable"), so that no frame has to unpack them from the font. They stay drawn. Then,
/// newest first and up to a few megabytes, the pictures that the templates were asked for in the last runs on this
/// profile, at the sizes asked, which the templates then take as they are.
void DrawAhead(const QStringList& tables);
/// Starts drawing on a worker a picture that a template is about to ask for at `size` (its source size), so that the
/// frame that asks finds it drawn. The kit's `Picture` says so as soon as it knows its name and size.
void Foresee(const QString& name, QSize size);

/// Serves them to templates as "image://picture/NAME", keeping the last few drawn.
void Install(QQmlEngine& engine);
/// How many pictures the workers draw at once: a quarter of the cores.
int Workers();
/// Runs `job` as a worker's drawing runs, in its turn among them, and waits for it; for the tests.
void AsWorker(const std::function<void()>& job);
/// What the recent pictures take, at most a few megabytes.
qsizetype RecentBytes();
/// The pictures that the templates asked for and the main thread drew itself, as "NAME WxH", for the tests.
QStringList DrawnOnMainThread();
/// Keeps what the templates asked for in the profile for the next start, and lets every picture go; for shutting
/// down.
void ForgetRecent();

} // namespace Pictures
