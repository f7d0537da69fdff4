import QtQuick
import Lettaro

// A message with no way out.
UnDismissableMessagePopup {
    id: root

    errorBanner: errorBanner
    infoBanner: infoBanner
    description: message
    anchors.fill: parent

    PopupFrame {
        id: frame

        closable: false

        BodyLabel {
            id: message

            y: 40
            width: parent.width
            bottomPadding: 16
            font.pixelSize: Theme.text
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
        visible: false
        color: Theme.accent
        titleKey: "generic_info_title"
    }
}
