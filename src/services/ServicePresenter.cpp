/*
 * Hands out the connected presenter, or a base object that does nothing while none is connected or
 * after it was destroyed.
 */
#include "services/ServicePresenter.h"

#include "engine/base/Immortal.h"

namespace lodestep {

namespace {

Handle<ServicePresenter> g_Connected;

}  // namespace

ServicePresenter& ServicePresenter::Instance() {
    static Immortal<ServicePresenter> none;
    return g_Connected ? *g_Connected : none.m_Value;
}

void ServicePresenter::Connect(ServicePresenter& presenter) {
    g_Connected = presenter;
}

}  // namespace lodestep
