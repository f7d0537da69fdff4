#pragma once

#include <QString>

/// One letter tile of the local player.
class TileData {
public:
    enum class Location { off = 0, tray = 1, rack = 2, scoreCard = 3 };

    /// A tile in the tray at `drawPos`, showing the tile design `tileUnlockableID` on its back.
    TileData(int drawPos, QString letter, int pointsValue, QString tileUnlockableID);

    const QString& letter() const { return _letter; }
    void setLetter(const QString& letter) { _letter = letter; }
    int pointsValue() const { return _pointsValue; }
    int rackPos() const { return _rackPos; }
    void setRackPos(int rackPos) { _rackPos = rackPos; }
    int trayPos() const { return _trayPos; }
    void setTrayPos(int trayPos) { _trayPos = trayPos; }
    Location location() const { return _location; }
    void setLocation(Location location) { _location = location; }
    /// The id of the tile design on the tile's back.
    const QString& TileUnlockable() const { return _tileUnlockable; }

    /// A re-rolled tile.
    void SetNewLetter(const QString& letter, int pointsValue);
    void SetNewTileUnlockable(const QString& tileUnlockableID);

private:
    QString _letter;
    int _pointsValue = 0;
    int _rackPos = 0;
    int _trayPos = 0;
    Location _location = Location::tray;
    // The tile design's id; the tile's sprite takes its look from the catalogue entry of that id.
    QString _tileUnlockable;
};
