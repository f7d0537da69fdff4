#pragma once

#include <QString>

namespace Economy {

/// The id that a catalogue entry's name and kind make, kept until either changes: screens ask for the ids of
/// every tile and card many times a frame, and making one builds strings.
template <class Kind>
class CachedID {
public:
    template <class Make>
    const QString& Get(const QString& name, Kind kind, Make make) const
    {
        if (!_made || _kind != kind || (!_name.isSharedWith(name) && _name != name)) {
            _id = make();
            _name = name;
            _kind = kind;
            _made = true;
        }
        return _id;
    }

private:
    mutable QString _id;
    mutable QString _name;
    mutable Kind _kind{};
    mutable bool _made = false;
};

} // namespace Economy
