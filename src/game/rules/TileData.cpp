/*
 * Builds a tile with its tray position and later swaps its letter and points together, or its
 * design, without moving the tile.
 */
#include "game/rules/TileData.h"

TileData::TileData(int drawPos, QString letter, int pointsValue, QString tileUnlockableID)
    : _letter(std::move(letter)), _pointsValue(pointsValue), _trayPos(drawPos)
{
    SetNewTileUnlockable(tileUnlockableID);
}

void TileData::SetNewLetter(const QString& letter, int pointsValue)
{
    _letter = letter;
    _pointsValue = pointsValue;
}

void TileData::SetNewTileUnlockable(const QString& tileUnlockableID)
{
    _tileUnlockable = tileUnlockableID;
}
