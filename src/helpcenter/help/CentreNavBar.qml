import QtQuick
import Lettaro

// The help centre's bar, laid out as the game's slides are: the back button in the corner, the name in the middle,
// and the close button on the right. The buttons are the game's own; the theme paints the bar and its name.
NavBarElement {
    id: root

    textField: label
    background: band
    backButton: back
    doneButton: done
    implicitWidth: 600
    implicitHeight: 140

    Rectangle {
        id: band

        anchors.fill: parent
    }

    GenericButton {
        id: back

        // The icon that the bar hides at the root; its colour is the button's own.
        buttonIcon: backFace
        autoApplyTheme: false
        x: Theme.margin
        y: 26
        width: backIcon.width
        height: backIcon.height

        Item {
            id: backFace

            property color color

            anchors.fill: parent

            IconButton {
                id: backIcon

                objectName: "HelpBack"
                enabled: back.enabled
                icon: "ui/back"
                sound: "UIClickBackward"
                onClicked: back.Click()
            }
        }
    }

    Label {
        id: label

        anchors.centerIn: parent
        width: parent.width - 260
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textSmall
    }

    GenericButton {
        id: done

        buttonIcon: doneFace
        autoApplyTheme: false
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 26
        width: doneIcon.width
        height: doneIcon.height

        Item {
            id: doneFace

            property color color

            anchors.fill: parent

            IconButton {
                id: doneIcon

                objectName: "HelpDone"
                icon: "ui/close"
                sound: "UIClickBackward"
                onClicked: done.Click()
            }
        }
    }
}
