import QtQuick
import Lettaro

// The help centre's bar: back on the left, its name, and done on the right.
NavBarElement {
    id: root

    textField: label
    background: band
    backButton: back
    doneButton: done
    implicitWidth: 600
    implicitHeight: 128

    Rectangle {
        id: band

        anchors.fill: parent
    }

    GenericButton {
        id: back

        objectName: "HelpBack"
        buttonIcon: backIcon
        autoApplyTheme: false
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 112
        height: 112

        Label {
            id: backIcon

            anchors.centerIn: parent
            // The glyph sits low in its line: lifted to the title's height.
            anchors.verticalCenterOffset: -8
            text: "\u2039"
            font.pixelSize: Theme.huge
        }

        PointerArea {
            anchors.fill: parent
            enabled: back.enabled
            onTapped: {
                Engine.playSound("ButtonClick")
                back.Click()
            }
        }
    }

    Label {
        id: label

        anchors.centerIn: parent
        width: parent.width - 2 * 150
        horizontalAlignment: Text.AlignHCenter
    }

    GenericButton {
        id: done

        objectName: "HelpDone"
        buttonIcon: doneIcon
        autoApplyTheme: false
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 112
        height: 112

        Label {
            id: doneIcon

            anchors.centerIn: parent
            text: "\u2715"
            font.pixelSize: Theme.textLarge
        }

        PointerArea {
            anchors.fill: parent
            onTapped: {
                Engine.playSound("ButtonClick")
                done.Click()
            }
        }
    }
}
