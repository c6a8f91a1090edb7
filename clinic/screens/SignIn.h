#pragma once

#include <QList>

class QFormLayout;
class QLineEdit;
class QWidget;

namespace Clinic {

class Store;

// The modal sign-in dialog on store; on a workspace without accounts it first
// creates the administrator. True when somebody is signed in.
bool authenticate(Store& store, QWidget* parent);

// Adds the "Show password" row to form; it switches every non-null field of
// fields between hidden and plain text.
void passwordVisibility(QFormLayout* form, QWidget* parent, const QList<QLineEdit*>& fields);

}
