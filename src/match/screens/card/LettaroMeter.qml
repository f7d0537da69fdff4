import QtQuick
import Lettaro

// The Lettaro meter beside the score card: the bar, the darkening, the trail and the places the glows and the
// trail go. Its size is the layer's; the card's place comes from the layer.
LettaroMeterScript {
    id: root

    property real cardX: 50
    property real cardY: 0
    property real rowTop: 20
    property real rowStep: 92
    property real rowHeight: 84
    property real squareStep: 81

    meter: bar
    darkener: dark
    trail: spark
    scalerTransform: scaler
    trailLocators: trailEnds
    glowLocators: glowPlaces
    animWayPointModifiers: [Qt.point(-60, -90), Qt.point(-260, -60)]
    glow3Source: Component { RowGlow { squares: 3 } }
    glow4Source: Component { RowGlow { squares: 4 } }
    glow5Source: Component { RowGlow { squares: 5 } }
    glow6Source: Component { RowGlow { squares: 6 } }
    glow7Source: Component { RowGlow { squares: 7 } }

    Item {
        id: scaler

        width: root.width
        height: root.height

        MeterDarkener {
            id: dark

            x: root.cardX
            y: root.cardY
            width: root.width - root.cardX - 10
            height: root.rowTop * 2 + root.rowStep * 4 + root.rowHeight
        }

        MeterBar {
            id: bar

            objectName: "LettaroMeterBar"
            x: 8
            y: root.cardY + 18
            height: root.rowStep * 4 + root.rowHeight + 2 * root.rowTop - 36
        }

        Item {
            id: glowPlaces

            Repeater {
                model: 5

                Item {
                    required property int index

                    x: root.cardX + 8 - 5
                    y: root.cardY + root.rowTop + index * root.rowStep - 3
                }
            }
        }

        Item {
            id: trailEnds

            Repeater {
                model: 5

                Item {
                    required property int index

                    x: bar.x + bar.width / 2
                    y: bar.y + 5 + (bar.height - 10) * (1 - (index + 0.5) / 5)
                }
            }
        }

        Rectangle {
            id: spark

            width: 30
            height: 30
            radius: 15
            color: Theme.gold
            border.width: 4
            border.color: "#FFF4C8"
            transform: Translate { x: -15; y: -15 }
        }
    }
}
