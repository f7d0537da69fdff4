import QtQuick
import Lettaro

// A message with one button.
GenericMessagePopup {
    id: root

    errorBanner: errorBanner
    infoBanner: infoBanner
    errorTitle: errorBanner.title
    infoTitle: infoBanner.title
    description: message
    anchors.fill: parent

    PopupFrame {
        id: frame

        closable: false
        onDimClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: 36
            topPadding: 40

            BodyLabel {
                id: message

                width: parent.width
                font.pixelSize: Theme.text
            }

            PrimaryButton {
                objectName: "continue"
                width: parent.width
                textKey: "continue_button"
                onClicked: root.DismissPopup()
            }
        }
    }

    PopupBanner {
        id: errorBanner

        parent: frame.card
        visible: false
        color: Theme.danger
        titleKey: "generic_error_title"
    }

    PopupBanner {
        id: infoBanner

        parent: frame.card
        color: Theme.accent
        titleKey: "generic_info_title"
    }
}
