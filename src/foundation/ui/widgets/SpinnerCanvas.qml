import QtQuick
import Lettaro

// The busy spinner: a veil that takes every press, and a ring of tiles that turns.
SpinnerCanvasScript {
    id: root

    objectName: "spinner"

    spinnerGO: ring
    backgroundGO: veil
    spinner: wheel
    anchors.fill: parent

    // Whether the veil dims what lies under it.
    property bool hush: true

    Rectangle {
        id: veil

        visible: false
        anchors.fill: parent
        color: root.hush ? Theme.hush : "transparent"

        PointerArea {
            anchors.fill: parent
        }
    }

    Item {
        id: ring

        visible: false
        anchors.centerIn: parent
        width: 220
        height: 220

        Item {
            id: wheel

            anchors.fill: parent

            Repeater {
                model: 8

                Rectangle {
                    required property int index

                    width: 34
                    height: 34
                    radius: 9
                    x: parent.width / 2 - width / 2 + Math.sin(index * Math.PI / 4) * 84
                    y: parent.height / 2 - height / 2 - Math.cos(index * Math.PI / 4) * 84
                    rotation: index * 45
                    color: Theme.tile
                    opacity: 0.25 + index / 10
                    border.width: 3
                    border.color: Theme.tileLip
                }
            }
        }
    }
}
