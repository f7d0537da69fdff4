import QtQuick
import Lettaro

// A vertical list that scrolls with a finger; presses on its rows become taps only when the finger stays still.
ListView {
    clip: true
    spacing: Theme.gap
    boundsBehavior: Flickable.DragOverBounds
    maximumFlickVelocity: 5000
    flickDeceleration: 2500
    pressDelay: 0
    cacheBuffer: 800
}
