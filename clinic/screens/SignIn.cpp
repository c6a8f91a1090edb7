/*
 * Asks for a username and password in a modal dialog and signs that account in to the store. When
 * the store has no account yet, the same dialog also asks for a name and a repeated password, and
 * creates the administrator before signing in. A refusal is shown inside the dialog, which stays
 * open for another try; it is accepted only after a successful login. The password fields are
 * emptied on every way out.
 */
#include "clinic/screens/SignIn.h"

#include "clinic/store/Store.h"
#include "ui/LanguageManager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace Clinic {

namespace {

// The macro around each literal only marks it for the translation tools; the lookup happens here,
// under the same context name.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicWorkspace", text);
}

// A typed password leaves the widget as soon as it has been used.
void Forget(const QList<QLineEdit*>& fields)
{
    for (QLineEdit* field : fields)
        if (field)
            field->clear();
}

}

void passwordVisibility(QFormLayout* form, QWidget* parent, const QList<QLineEdit*>& fields)
{
    auto* show = new QCheckBox(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Show password")), parent);
    show->setObjectName(QStringLiteral("clinicShowPassword"));
    show->setChecked(false);
    // Guarded pointers turn null when a field is destroyed, so a late toggle skips it. Null
    // entries in the given list are skipped in the same way.
    QList<QPointer<QLineEdit>> watched;
    for (QLineEdit* field : fields)
        watched << QPointer<QLineEdit>(field);
    QObject::connect(show, &QCheckBox::toggled, show, [watched](bool checked) {
        for (const QPointer<QLineEdit>& field : watched)
            if (field)
                field->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
    });
    form->addRow(show);
}

bool authenticate(Store& store, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("clinicSignIn"));
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Clinic sign in")));
    dialog.resize(440, 260);
    if (LanguageManager* languages = LanguageManager::instance())
        dialog.setLayoutDirection(languages->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    // Read once, before the dialog runs. It stays true after the administrator has been created,
    // which is why the accept handler needs a flag of its own.
    const bool firstRun = !store.configured();
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(firstRun ? Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Create the first clinic administrator. Keep the username and password for future sign-ins."))
                                      : Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Sign in with your personal clinic account.")),
                             &dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    QLineEdit* name = nullptr;
    if (firstRun) {
        name = new QLineEdit(&dialog);
        name->setObjectName(QStringLiteral("clinicAdminName"));
        form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Name")), name);
    }
    auto* login = new QLineEdit(&dialog);
    login->setObjectName(QStringLiteral("clinicLogin"));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Username")), login);
    auto* password = new QLineEdit(&dialog);
    password->setObjectName(QStringLiteral("clinicPassword"));
    password->setEchoMode(QLineEdit::Password);
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Password")), password);
    QLineEdit* confirm = nullptr;
    if (firstRun) {
        confirm = new QLineEdit(&dialog);
        confirm->setObjectName(QStringLiteral("clinicPasswordConfirm"));
        confirm->setEchoMode(QLineEdit::Password);
        form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Confirm password")), confirm);
    }
    // On an ordinary sign-in confirm is still null here, and the row then switches the password
    // field alone.
    passwordVisibility(form, &dialog, {password, confirm});
    layout->addLayout(form);

    auto* problem = new QLabel(&dialog);
    problem->setObjectName(QStringLiteral("clinicSignInError"));
    problem->setWordWrap(true);
    problem->setStyleSheet(QStringLiteral("color:#a01520"));
    layout->addWidget(problem);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName(QStringLiteral("clinicSignInButtons"));
    layout->addWidget(buttons);

    bool created = false;
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The local variables are captured by reference, which holds because exec() returns before
    // this function does. If creating the administrator works but the login after it fails, the
    // next press goes straight to the login.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (firstRun && !created) {
            if (password->text() != confirm->text()) {
                problem->setText(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "The passwords do not match.")));
                return;
            }
            if (!store.bootstrap(name->text(), login->text(), password->text())) {
                problem->setText(store.error);
                return;
            }
            // Another press signs in; the administrator must not be created twice.
            created = true;
        }
        if (!store.login(login->text(), password->text())) {
            problem->setText(store.error);
            return;
        }
        Forget({password, confirm});
        dialog.accept();
    });

    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Cancel and Escape do not pass through the accept handler, so the fields are emptied here for
    // them.
    Forget({password, confirm});
    return accepted;
}

}
