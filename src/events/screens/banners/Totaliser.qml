import QtQuick
import Lettaro

// The home carousel's banner of a totaliser event.
EventCardFace {
    objectName: "TotaliserBanner"
    accent: Theme.sky
    picture: "🧮"
    kindKey: "event_kind_totaliser"
    height: 200
}
