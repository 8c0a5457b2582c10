# The hardening Debian builds its programs with (dpkg-buildflags with
# hardening=+all): checked buffer functions, stack protection, control-flow
# protection, a read-only relocation table bound at start, and a
# position-independent program. The fuzz build leaves it to its sanitizers.
if(TABRO_BUILD_FUZZ)
  return()
endif()

# The checked functions need the optimiser, which a Debug build turns off.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Control-flow protection exists on x86 only, as Debian applies it.
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "TABRO_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(-Wl,-z,relro -Wl,-z,now)

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
