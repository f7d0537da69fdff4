/*
 * Keeps the clip last played by each part, so that starting another stops it first.
 */
#include "foundation/ui/activators/ClipParts.h"

Clip ClipParts::Find(qsizetype part, const QStringList& names) const
{
    if (part >= parts.size() || part >= names.size() || names[part].isEmpty())
        return {};
    return Clip::Find(parts[part], names[part]);
}

// `part` must lie between 0 and Count() - 1, since _current is indexed unchecked; a missing name
// only gives an empty clip.
Clip ClipParts::PlayFromStart(qsizetype part, const QStringList& names, double speed)
{
    if (_current.size() < parts.size())
        _current.resize(parts.size());
    _current[part].Stop();
    _current[part] = Find(part, names);
    _current[part].SetSpeed(speed);
    _current[part].Play();
    return _current[part];
}

bool ClipParts::IsPlaying(const QStringList& names) const
{
    for (qsizetype part = 0; part < parts.size(); ++part)
        if (Find(part, names).IsPlaying())
            return true;
    return false;
}
