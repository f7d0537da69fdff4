import QtQuick
import Lettaro

// The home carousel's banner of a showdown event.
EventCardFace {
    objectName: "ShowdownBanner"
    accent: Theme.violet
    picture: "⚔️"
    kindKey: "event_kind_showdown"
    height: 200
}
