import QtQuick
import Lettaro

// The press that every button gives: it sinks and shrinks a little, clicks, and reports `clicked` on a tap (a drag
// that starts on it is not a tap). Give each one an objectName: the driver and the tests find it by that.
Item {
    id: button

    property string textKey
    property var args: []
    property string text
    property string icon
    property color color: Theme.go
    property color textColor: Theme.onDark
    property int fontSize: Theme.textLarge
    property string sound: "ButtonClick"
    property real radius: Theme.radius
    readonly property alias pressed: area.pressed
    default property alias content: slab.content

    signal clicked

    implicitWidth: Math.max(240, row.implicitWidth + 96)
    implicitHeight: Theme.buttonHeight
    opacity: enabled ? 1 : 0.55
    scale: area.pressed ? 0.95 : 1

    Behavior on scale {
        NumberAnimation { duration: Theme.press; easing.type: Easing.OutQuad }
    }

    Slab {
        id: slab

        anchors.fill: parent
        color: button.color
        radius: button.radius
        sunk: area.pressed

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 16

            Picture {
                visible: button.icon !== ""
                name: button.icon
                width: button.fontSize * 1.2
                height: width
                anchors.verticalCenter: parent.verticalCenter
            }

            Label {
                visible: text !== ""
                textKey: button.textKey
                args: button.args
                text: button.textKey ? Engine.text(button.textKey, button.args, Engine.language) : button.text
                color: button.textColor
                font.pixelSize: button.fontSize
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    PointerArea {
        id: area

        anchors.fill: parent
        onTapped: {
            Engine.playSound(button.sound)
            button.clicked()
        }
    }
}
