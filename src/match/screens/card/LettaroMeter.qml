import QtQuick
import Lettaro

// The Lettaro meter beside the score card: the bar, the darkening, the trail and the places the glows and the
// trail go. Its size is the layer's; the card's place comes from the layer.
LettaroMeterScript {
    id: root

    /// The card's scale: every size below is drawn at it.
    property real k: 1

    property real cardX: 40
    property real cardY: 0
    property real rowTop: 16
    property real rowStep: 80
    property real rowHeight: 72
    /// The scale of the rows, which the glows over them are drawn at.
    property real rowK: k
    /// The card's rows: the bar has a section for each, and stands as tall as they do.
    property int rows: 5

    meter: bar
    darkener: dark
    trail: spark
    scalerTransform: scaler
    trailLocators: trailEnds
    glowLocators: glowPlaces
    animWayPointModifiers: [Qt.point(-40 * k, -70 * k), Qt.point(-200 * k, -50 * k)]
    // The row's glow, this flight, the pause before the darkening lifts and its fade all end within the 1.7 s that
    // the match gives the meter, so that the card is clear again when the cheer comes.
    animMaxDuration: 0.6
    glow3Source: Component { RowGlow { squares: 3; k: root.rowK } }
    glow4Source: Component { RowGlow { squares: 4; k: root.rowK } }
    glow5Source: Component { RowGlow { squares: 5; k: root.rowK } }
    glow6Source: Component { RowGlow { squares: 6; k: root.rowK } }
    glow7Source: Component { RowGlow { squares: 7; k: root.rowK } }

    Item {
        id: scaler

        width: root.width
        height: root.height

        MeterDarkener {
            id: dark

            objectName: "MeterDarkener"
            k: root.k

            x: root.cardX
            y: root.cardY
            width: root.width - root.cardX - 10 * root.k
            height: root.rowTop * 2 + root.rowStep * (root.rows - 1) + root.rowHeight
        }

        MeterBar {
            id: bar

            k: root.k

            objectName: "LettaroMeterBar"
            x: 8 * k
            width: 21 * k
            sections: root.rows
            y: root.cardY + 18 * root.k
            height: root.rowStep * (root.rows - 1) + root.rowHeight + 2 * root.rowTop - 36 * root.k
        }

        Item {
            id: glowPlaces

            Repeater {
                model: root.rows

                Item {
                    required property int index

                    x: root.cardX + 5 * root.k
                    y: root.cardY + root.rowTop + index * root.rowStep - 4 * root.rowK
                }
            }
        }

        Item {
            id: trailEnds

            Repeater {
                model: root.rows

                Item {
                    required property int index

                    x: bar.x + bar.width / 2
                    y: bar.y + 5 * root.k + (bar.height - 10 * root.k) * (1 - (index + 0.5) / root.rows)
                }
            }
        }

        Item {
            id: spark

            width: 1
            height: 1

            Rectangle {
                anchors.centerIn: parent
                width: 64 * root.k
                height: width
                radius: width / 2
                color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.3)
            }

            Label {
                anchors.centerIn: parent
                text: "★"
                color: Theme.gold
                style: Text.Outline
                styleColor: Theme.onDark
                font.pixelSize: 44 * root.k
            }
        }
    }
}
