import QtQuick
import Lettaro

// The look of a paged popup: a picture page, its title and text, the dots, and back and next buttons. The popup's
// template puts its pages inside and hands these parts to its PaginatedSlidesPopup.
PopupFrame {
    id: frame

    property alias pagination: dots
    property alias titleText: heading
    property alias descText: body
    property alias prevButton: previous
    property alias nextButton: next
    property alias nextButtonText: next
    default property alias pages: pageArea.data

    signal previousClicked
    signal nextClicked

    Column {
        width: parent.width
        spacing: 24
        topPadding: 8

        Item {
            id: pageArea

            width: parent.width
            height: 300
        }

        Label {
            id: heading

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textLarge
        }

        BodyLabel {
            id: body

            width: parent.width
            height: 120
            verticalAlignment: Text.AlignTop
            font.pixelSize: Theme.text - 2
            color: Theme.inkSoft
        }

        PageDots {
            id: dots

            anchors.horizontalCenter: parent.horizontalCenter
        }

        Item {
            width: parent.width
            height: Theme.buttonHeight

            SecondaryButton {
                id: previous

                objectName: "previous"
                width: 200
                height: parent.height
                textKey: "previous_button"
                fontSize: Theme.text + 2
                onClicked: frame.previousClicked()
            }

            PrimaryButton {
                id: next

                objectName: "next"
                x: parent.width - width
                width: previous.visible ? parent.width - previous.width - Theme.gap : parent.width
                height: parent.height
                fontSize: Theme.text + 2
                onClicked: frame.nextClicked()
            }
        }
    }
}
