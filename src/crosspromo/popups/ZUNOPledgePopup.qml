import QtQuick
import Lettaro

// The initiative's pledge: a few words on what it asks, then sign on its page or later.
ZUNOPledgePopupScript {
    id: root

    descriptionText: description
    signPledgeButton: sign
    maybeLaterButton: later
    // The initiative has no page that the game can open, so the shipped banner order leaves its banner out; signing
    // here, from a campaign or the debug menu, only counts and closes.
    pledgeUrl: ""
    anchors.fill: parent

    PopupFrame {
        titleKey: "pledge_popup_title"
        onCloseClicked: root.MaybeLater()

        Column {
            width: parent.width
            spacing: 32

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "🌱"
                width: 160
                height: 160
            }

            BodyLabel {
                id: description

                width: parent.width
                textFormat: Text.PlainText
            }

            PrimaryButton {
                id: sign

                objectName: "signPledge"
                width: parent.width
                textKey: "pledge_popup_sign"
                onClicked: root.SignPledge()
            }

            SecondaryButton {
                id: later

                objectName: "maybeLater"
                width: parent.width
                textKey: "pledge_popup_later"
                onClicked: root.MaybeLater()
            }
        }
    }
}
