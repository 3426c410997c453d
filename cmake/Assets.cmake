# Packs content/ into the assets folder beside the programs.

set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(PACK_DIR ${PROJECT_SOURCE_DIR}/tools/pack)
file(MAKE_DIRECTORY ${ASSET_DIR})
file(GLOB pack_scripts CONFIGURE_DEPENDS ${PACK_DIR}/*.py)

configure_file(${LATIN_FONT} ${ASSET_DIR}/Arial-BoldMT.ttf COPYONLY)
configure_file(${CHINESE_FONT} ${ASSET_DIR}/Chinese-Bold.ttc COPYONLY)

add_custom_target(assets ALL)

# Runs tools/pack/<packer>.py whenever a file in the given folders of content/ has changed.
function(kelvaro_pack packer)
    list(TRANSFORM ARGN REPLACE ".+" "${CONTENT_DIR}/\\0/*" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${patterns})
    set(stamp ${PROJECT_BINARY_DIR}/${packer}.packed)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${PYTHON} -B ${PACK_DIR}/${packer}.py --content ${CONTENT_DIR} --out ${ASSET_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${inputs} ${pack_scripts}
        COMMENT "Packing the ${packer}")
    add_custom_target(pack-${packer} DEPENDS ${stamp})
    add_dependencies(assets pack-${packer})
endfunction()

kelvaro_pack(tables tables art)
kelvaro_pack(art art tables)
kelvaro_pack(music music)

# The enum of the message table's keys.
set(MESSAGE_IDS ${PROJECT_BINARY_DIR}/generated/message_ids.h)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated)
add_custom_command(
    OUTPUT ${MESSAGE_IDS}
    COMMAND ${PYTHON} -B ${PACK_DIR}/message_ids.py --content ${CONTENT_DIR} --out ${MESSAGE_IDS}
    DEPENDS ${CONTENT_DIR}/tables/message.csv ${PACK_DIR}/message_ids.py
    COMMENT "Generating the message ids")
add_custom_target(message-ids DEPENDS ${MESSAGE_IDS})
