import QtQuick
import Lettaro

// The home carousel's banner of a blitz event.
EventCardFace {
    objectName: "BlitzBanner"
    accent: Theme.accent
    picture: "⚡"
    kindKey: "event_kind_blitz"
    height: 200
}
