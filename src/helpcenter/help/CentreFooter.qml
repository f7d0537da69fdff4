import QtQuick
import Lettaro

// The help centre's foot: where to turn next, the button to the support page and the links to the terms and the
// privacy notice.
FooterBarElement {
    id: root

    objectName: "HelpFooter"

    titleText: title
    bodyText: body
    socialBar: social
    contactButton: contact
    background: band
    implicitWidth: 600
    implicitHeight: column.height + 40

    Rectangle {
        id: band

        anchors.fill: parent
    }

    Column {
        id: column

        y: 20
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: 10

        TitleElement {
            id: title

            textField: titleLabel
            autoApplyTheme: false
            width: parent.width
            height: titleLabel.implicitHeight

            Label {
                id: titleLabel

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.ink
                font.pixelSize: Theme.textLarge
            }
        }

        TextElement {
            id: body

            textField: bodyLabel
            autoApplyTheme: false
            width: parent.width
            height: bodyLabel.implicitHeight

            Label {
                id: bodyLabel

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.ink
                font.weight: Font.DemiBold
            }
        }

        Item {
            width: parent.width
            height: 104

            ContactButtonElement {
                id: contact

                objectName: "HelpContact"
                textField: contactLabel
                background: contactFace
                anchors.left: parent.left
                anchors.right: social.left
                anchors.rightMargin: 24
                height: 100

                Slab {
                    id: contactFace

                    anchors.fill: parent
                    sunk: contactArea.pressed
                }

                Label {
                    id: contactLabel

                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -Theme.lip / 2
                }

                PointerArea {
                    id: contactArea

                    anchors.fill: parent
                    onTapped: {
                        Engine.playSound("ButtonClick")
                        contact.Click()
                    }
                }
            }

            // The terms and the privacy notice, which ship with the game; the support page is the button beside.
            SocialBarElement {
                id: social

                twitterButton: terms
                facebookButton: privacy
                anchors.right: parent.right
                width: links.width
                height: 100

                Column {
                    id: links

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    CentreLink {
                        id: terms

                        objectName: "HelpTerms"
                        color: Theme.violet
                        stringName: "terms_link"
                    }

                    CentreLink {
                        id: privacy

                        objectName: "HelpPrivacy"
                        color: Theme.violet
                        stringName: "privacy_link"
                    }
                }
            }
        }
    }
}
