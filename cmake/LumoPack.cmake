# lumo_pack_assets(<target> NAME <table name> INPUT <folder> [FOLDER <build subfolder>])
# Packs every file of <folder> into a static library defining lumo::assets::<table name>(). The packing
# reruns when a file of the folder changes, appears or goes (the file list is checked at every build).
function(lumo_pack_assets target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "NAME;INPUT;FOLDER" "")
  if(NOT IS_DIRECTORY "${ARG_INPUT}")
    message(FATAL_ERROR "lumo_pack_assets: ${ARG_INPUT} is not a folder")
  endif()
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER "assets-${ARG_NAME}")
  endif()
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS LIST_DIRECTORIES false "${ARG_INPUT}/*")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${ARG_FOLDER}")
  set(source "${out}/assets_${ARG_NAME}.cpp")
  set(blob_asm "${out}/assets_${ARG_NAME}.S")
  set(blob "${out}/assets_${ARG_NAME}.bin")
  # The file list as a file of its own (rewritten only when it changes): a removed file repacks too.
  string(REPLACE ";" "\n" listing "${inputs}")
  file(CONFIGURE OUTPUT "${out}/inputs.list" CONTENT "${listing}\n" @ONLY)
  add_custom_command(
    OUTPUT "${source}" "${blob_asm}" "${blob}"
    COMMAND lumo-pack assets --input "${ARG_INPUT}" --name "${ARG_NAME}" --output "${out}"
            --cache "${CMAKE_BINARY_DIR}/pack-cache/${ARG_FOLDER}"
    DEPENDS lumo-pack "${out}/inputs.list" ${inputs}
    COMMENT "Packing ${ARG_INPUT} into the asset table '${ARG_NAME}'"
    VERBATIM)
  set_source_files_properties("${blob_asm}" PROPERTIES OBJECT_DEPENDS "${blob}")
  add_library(${target} STATIC "${source}" "${blob_asm}")
  target_link_libraries(${target} PUBLIC lumo_core)
endfunction()

# lumo_embed_scripts(<target> SCRIPTS <file>...)
# Compiles the start-up scripts into a static library defining lumo::compiled_init_scripts(), each with
# the hash of its exact bytes for the pages' script-src.
function(lumo_embed_scripts target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SCRIPTS")
  set(source "${CMAKE_CURRENT_BINARY_DIR}/init_scripts.cpp")
  add_custom_command(
    OUTPUT "${source}"
    COMMAND lumo-pack scripts --output "${source}" ${ARG_SCRIPTS}
    DEPENDS lumo-pack ${ARG_SCRIPTS}
    COMMENT "Embedding the start-up scripts"
    VERBATIM)
  add_library(${target} STATIC "${source}")
  target_link_libraries(${target} PUBLIC lumo_core)
endfunction()
